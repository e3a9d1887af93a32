#pragma once

#include "device/desktop/desktop.hpp"
#include "engine/display/renderer.hpp"

#include <chrono>

namespace engine {

/// Runs a stage in a window, in real time.
class MainLoop {
public:
    MainLoop(Stage& stage, device::Desktop& desktop);

    /// Returns when the window is closed.
    void run();
    /// Brings the window up to date with the stage.
    void paint();

private:
    /// How far the stage's clock is behind the real one, in milliseconds.
    double lag() const;
    int timeToWait() const;
    void catchUp();
    void pollAccelerometer();

    void handle(const device::FingerInput& input);
    void handle(device::BackKeyReleased /*input*/);
    void handle(device::Shaken /*input*/);
    void handle(const device::TextTyped& input);
    void handle(device::EditKey key);
    void handle(device::Exposed /*input*/) { renderer_.invalidate(); }

    Stage& stage_;
    device::Desktop& desktop_;
    Renderer renderer_;
    Transform toContent_;
    std::chrono::steady_clock::time_point start_;
    int quietFrames_ = 0;
};

} // namespace engine
