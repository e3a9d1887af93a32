#pragma once

#include "device/device.hpp"
#include "engine/clock.hpp"

#include <array>
#include <optional>

namespace engine {

struct Playback {
    /// 1 to 32; by default any that is free.
    std::optional<int> channel;
    bool loops = false;
    /// The sound is stopped after this many milliseconds.
    std::optional<double> duration;
};

/// Plays sound files, named by their paths in the resource tree or absolutely. A missing one plays nothing.
class Mixer : private Owner {
public:
    static constexpr int channelCount = 32;

    Mixer(device::Device& device, Clock& clock);

    void play(const std::filesystem::path& sound, const Playback& playback = {});
    /// A system sound: it takes no numbered channel, and neither volumes nor stopping reach it.
    void playEffect(const std::filesystem::path& sound);

    void stop(int channel);
    void stopAll();
    void pauseAll();
    void setMasterVolume(double volume);
    void setMaxVolume(int channel, double volume);

private:
    struct Channel {
        double maxVolume = 1;
        Task timeLimit;
    };

    std::optional<int> highestFree(int first, int last) const;
    void start(int channel, const std::filesystem::path& sound, bool loops);
    void applyVolume(int channel);

    device::Device& device_;
    Clock& clock_;
    double masterVolume_ = 1;
    std::array<Channel, channelCount + 1> channels_;
};

} // namespace engine
