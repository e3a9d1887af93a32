/*
 * Plays sound files on numbered mixer channels. The first play or volume change tries to open the
 * device, and state_ keeps the outcome, so a failed attempt is logged once and not repeated.
 * sounds_ holds each channel's loaded chunk until stop() frees it.
 */
#include "device/desktop/sdlSpeaker.hpp"

#include <SDL_mixer.h>
#include <cmath>
#include <utility>

namespace device {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 2048;

bool openMixer()
{
    // The format is fixed, since resampling a loop at load time would put a click at its seam.
    return Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0;
}

} // namespace

SdlSpeaker::~SdlSpeaker()
{
    if (state_ != State::open)
        return;
    // Chunks are freed while the mixer is still open.
    for (int channel = 0; channel < channelCount; ++channel)
        SdlSpeaker::stop(channel);
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlSpeaker::play(int channel, const std::filesystem::path& file, bool loops)
{
    if (!open())
        return;
    // A chunk stays loaded after its sound has ended, so without this the assignment below would
    // lose the old pointer.
    stop(channel);
    Mix_Chunk* sound = sounds_.at(channel) = Mix_LoadWAV(file.c_str());
    if (sound == nullptr || Mix_PlayChannel(channel, sound, loops ? -1 : 0) < 0)
        log_.write("Cannot play " + file.string() + ": " + Mix_GetError());
}

void SdlSpeaker::stop(int channel)
{
    // The pointer is cleared as it is taken, so a second stop does nothing.
    if (Mix_Chunk* sound = std::exchange(sounds_.at(channel), nullptr)) {
        Mix_HaltChannel(channel);
        Mix_FreeChunk(sound);
    }
}

void SdlSpeaker::pause(int channel)
{
    if (isBusy(channel))
        Mix_Pause(channel);
}

void SdlSpeaker::setVolume(int channel, double volume)
{
    if (open())
        Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool SdlSpeaker::isBusy(int channel) const
{
    return state_ == State::open && Mix_Playing(channel) != 0;
}

bool SdlSpeaker::open()
{
    if (state_ == State::untried) {
        state_ = openMixer() ? State::open : State::unavailable;
        // The mixer starts with 8 channels; higher numbers need this call.
        if (state_ == State::open)
            Mix_AllocateChannels(channelCount);
        else
            log_.write(std::string("No sound device: ") + Mix_GetError());
    }
    return state_ == State::open;
}

} // namespace device
