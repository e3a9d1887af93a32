#pragma once

#include "device/log.hpp"
#include "device/speaker.hpp"

#include <array>

struct Mix_Chunk;

namespace device {

/// Opens the sound device at the first sound, so that the first picture does not wait for it.
class SdlSpeaker : public Speaker {
public:
    explicit SdlSpeaker(Log& log) : log_(log) {}
    ~SdlSpeaker() override;
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    void play(int channel, const std::filesystem::path& file, bool loops) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void setVolume(int channel, double volume) override;
    bool isBusy(int channel) const override;

private:
    enum class State { untried, open, unavailable };

    bool open();

    Log& log_;
    State state_ = State::untried;
    std::array<Mix_Chunk*, channelCount> sounds_{};
};

} // namespace device
