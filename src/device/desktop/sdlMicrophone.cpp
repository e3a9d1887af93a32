/*
 * Records mono 16-bit sound between open and close. SDL's audio thread appends to heard_ through
 * `keep` while the device runs, and close stops it before handing the samples over. That order is
 * what lets the buffer do without a lock.
 */
#include "device/desktop/sdlMicrophone.hpp"

#include <SDL.h>
#include <utility>

namespace device {
namespace {

/// Ten minutes, so that something left lying on the button cannot fill the memory.
constexpr std::size_t mostSamples = std::size_t{10} * 60 * Microphone::sampleRate;

void keep(void* destination, Uint8* bytes, int length)
{
    auto& heard = *static_cast<Microphone::Samples*>(destination);
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    // The length is in bytes, so 2,048 of them make 1,024 samples. The limit is tested before a
    // whole block is added, so the last block may pass it slightly.
    if (heard.size() < mostSamples)
        heard.insert(heard.end(), samples, samples + length / sizeof *samples);
}

} // namespace

bool SdlMicrophone::open()
{
    // Ends any recording still running and drops its samples, so that this one starts empty.
    close();
    const SDL_AudioSpec format{.freq = sampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = 1,
                               .samples = 1024,
                               .callback = keep,
                               .userdata = &heard_};
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
    if (device_ == 0) {
        log_.write(std::string("No microphone: ") + SDL_GetError());
        return false;
    }
    // SDL opens devices paused; no sound arrives before this.
    SDL_PauseAudioDevice(device_, SDL_FALSE);
    return true;
}

Microphone::Samples SdlMicrophone::close()
{
    // Once this returns the callback runs no more, and heard_ can be moved out.
    if (device_ != 0)
        SDL_CloseAudioDevice(std::exchange(device_, 0));
    return std::exchange(heard_, {});
}

} // namespace device
