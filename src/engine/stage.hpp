#pragma once

#include "engine/display/fonts.hpp"
#include "engine/library.hpp"
#include "engine/mixer.hpp"
#include "engine/random.hpp"
#include "engine/sceneManager.hpp"
#include "engine/textInput.hpp"

namespace engine {

struct Display {
    Size contentSize;
    /// From this many pixels per content unit on, pictures come from their "@2x" files.
    double twinDensity;
};

/// The whole engine, without a window: input and steps go in, and a renderer can look at it.
class Stage {
    std::uint64_t nodeCount_ = 0;

public:
    Stage(device::Device& device, const Display& display, Random random);

    device::Device& device;
    const Size contentSize;
    /// Pixels per content unit.
    const double density;
    Random random;
    Clock clock;
    Mixer mixer;
    Library library;
    Fonts fonts;
    TouchRouter touches;
    TextInput textInput{device.keyboard};
    /// What is added here lies above every scene and overlay.
    Group root;
    SceneManager scenes;
    Listeners<> backKeyListeners;
    Listeners<> shakeListeners;

    void touch(TouchPhase phase, Point at, std::int64_t finger = 0);
    void releaseBackKey();
    void shake();
    /// Advances the clock by one step and frees what was removed.
    void step();

    /// The current time in whole seconds since 1970, as the clock has kept it.
    std::uint64_t timeInSeconds() const;

    std::uint64_t newNodeId() { return ++nodeCount_; }
};

} // namespace engine
