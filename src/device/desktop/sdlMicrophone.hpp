#pragma once

#include "device/log.hpp"
#include "device/microphone.hpp"

namespace device {

class SdlMicrophone : public Microphone {
public:
    explicit SdlMicrophone(Log& log) : log_(log) {}
    ~SdlMicrophone() override { SdlMicrophone::close(); }
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;

    bool open() override;
    Samples close() override;

private:
    Log& log_;
    std::uint32_t device_ = 0;
    /// Belongs to SDL's audio thread while the device is open.
    Samples heard_;
};

} // namespace device
