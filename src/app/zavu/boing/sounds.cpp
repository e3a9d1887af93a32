/*
 * Turns game events into file names and plays each kind on its own channel, so that a new sound
 * replaces only its own kind. A drag uses two channels, which stopDragLoops frees together.
 */
#include "app/zavu/boing/sounds.hpp"

namespace app::boing {
namespace {

constexpr int tuneChannel = 1;
constexpr int itemChannel = 2;
constexpr int wallChannel = 3;
constexpr int heldItemChannel = 4;

} // namespace

// Turning it on brings no loops back; sound returns with the next event.
void Sounds::setSwitch(bool on)
{
    isOn_ = on;
    if (!on || !app_.soundsEnabled())
        app_.stage.mixer.stopAll();
}

void Sounds::playArrival(int id)
{
    play(itemType_ + "-" + std::to_string(id), {.channel = itemChannel});
}

void Sounds::playMeeting(int id)
{
    play(itemType_ + "-short-" + std::to_string(id), {.channel = itemChannel});
}

void Sounds::playBounce()
{
    play("boing", {.channel = wallChannel});
}

void Sounds::startDragLoops(int id)
{
    play(itemType_ + "-" + std::to_string(id), {.channel = heldItemChannel, .loops = true});
    play(itemType_, {.channel = tuneChannel, .loops = true});
}

void Sounds::stopDragLoops()
{
    app_.stage.mixer.stop(heldItemChannel);
    app_.stage.mixer.stop(tuneChannel);
}

void Sounds::play(const std::string& name, const engine::Playback& playback)
{
    if (!isOn_)
        return;
    engine::Mixer& mixer = app_.stage.mixer;
    // The channel must be set, as value() throws otherwise. The old sound is stopped even if the
    // app's sounds are off and nothing new follows.
    mixer.stop(playback.channel.value());
    if (!app_.soundsEnabled())
        return;
    mixer.play("snd/zavu/boing/" + name + ".mp3", playback);
    mixer.setMaxVolume(tuneChannel, 0.3);
    mixer.setMaxVolume(itemChannel, 0.75);
}

} // namespace app::boing
