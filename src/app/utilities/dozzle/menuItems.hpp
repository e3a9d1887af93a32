/*
 * Lists the sleep aid's tunes, and builds a sound's path from its short name, so "shower" becomes
 * "snd/utilities/dozzle/shower.mp3".
 */
#pragma once

#include <array>
#include <string>

namespace app::dozzle {

struct Tune {
    const char* sound;
    const char* name;

    std::string file() const { return std::string("snd/utilities/dozzle/") + sound + ".mp3"; }
};

/// In display order.
inline constexpr std::array<Tune, 7> menuItems{{
    {"heartbeat", "heart"},
    {"baby-heartbeat", "inside womb"},
    {"oceanwaves", "waves"},
    {"rainforest", "rainforest"},
    {"shower", "water"},
    {"vaccum-cleaner", "vaccum"},
    {"intro", "birds"},
}};

} // namespace app::dozzle
