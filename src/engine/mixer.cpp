/*
 * Shares the speaker's channels between two uses. Those from 1 to channelCount serve play(), and
 * can be limited in time, stopped, paused and set in volume. The ones above them take short
 * effects, which stopAll(), pauseAll() and setMasterVolume() leave alone.
 */
#include "engine/mixer.hpp"

#include <algorithm>

namespace engine {

Mixer::Mixer(device::Device& device, Clock& clock) : device_(device), clock_(clock) {}

void Mixer::play(const std::filesystem::path& sound, const Playback& playback)
{
    // Searching downwards keeps clear of the low channels, which scenes name and limit.
    const auto channel = playback.channel ? playback.channel : highestFree(1, channelCount);
    // With all channels busy the sound is dropped.
    if (!channel)
        return;
    // Also cancels a time limit left from an earlier sound, which would otherwise cut this one
    // short.
    stop(*channel);
    start(*channel, sound, playback.loops);
    if (playback.duration)
        channels_.at(*channel).timeLimit =
            clock_.after(*this, *playback.duration, [this, number = *channel] { stop(number); }).spare();
}

void Mixer::playEffect(const std::filesystem::path& sound)
{
    if (const auto channel = highestFree(channelCount + 1, device::Speaker::channelCount - 1))
        start(*channel, sound, false);
}

void Mixer::stop(int channel)
{
    channels_.at(channel).timeLimit.cancel();
    device_.speaker.stop(channel);
}

void Mixer::stopAll()
{
    for (int channel = 1; channel <= channelCount; ++channel)
        stop(channel);
}

void Mixer::pauseAll()
{
    for (int channel = 1; channel <= channelCount; ++channel)
        device_.speaker.pause(channel);
}

void Mixer::setMasterVolume(double volume)
{
    masterVolume_ = std::clamp(volume, 0.0, 1.0);
    for (int channel = 1; channel <= channelCount; ++channel)
        applyVolume(channel);
}

void Mixer::setMaxVolume(int channel, double volume)
{
    channels_.at(channel).maxVolume = volume;
    applyVolume(channel);
}

std::optional<int> Mixer::highestFree(int first, int last) const
{
    for (int channel = last; channel >= first; --channel)
        if (!device_.speaker.isBusy(channel))
            return channel;
    return std::nullopt;
}

void Mixer::start(int channel, const std::filesystem::path& sound, bool loops)
{
    const auto file = device_.resources / sound;
    // A missing file is passed over without an exception; play() has by then already silenced the
    // channel.
    if (std::error_code ignored; is_regular_file(file, ignored))
        device_.speaker.play(channel, file, loops);
}

void Mixer::applyVolume(int channel)
{
    // The channel's maximum is a factor, not a cap: a master volume of 0.5 and a maximum of 0.8
    // give 0.4.
    device_.speaker.setVolume(channel, masterVolume_ * channels_.at(channel).maxVolume);
}

} // namespace engine
