#pragma once

#include "device/microphone.hpp"

#include <functional>
#include <optional>

namespace driver {

/// Hears a steady tone for as long as it is open.
class FakeMicrophone : public device::Microphone {
public:
    /// The virtual time, in milliseconds.
    std::function<double()> now = [] { return 0; };
    bool isConnected = true;

    bool isOpen() const { return openedAt_.has_value(); }

    bool open() override;
    Samples close() override;

private:
    std::optional<double> openedAt_;
};

} // namespace driver
