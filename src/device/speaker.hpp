#pragma once

#include <filesystem>

namespace device {

/// Channels, numbered from 0, that each play one sound file at a time.
class Speaker {
public:
    static constexpr int channelCount = 40;

    virtual ~Speaker() = default;
    virtual void play(int channel, const std::filesystem::path& file, bool loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void pause(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    /// A paused sound still holds its channel.
    virtual bool isBusy(int channel) const = 0;
};

} // namespace device
