/*
 * Keeps the stage's clock level with real time, and the window level with the stage. Each round
 * waits for input or the end of its sleep, runs the steps that are due, hands over the input,
 * polls the device, and paints if a step was due. quietFrames_ links these parts: input, near
 * clock events and painted areas set it back to 0, and at its limit timeToWait() allows long
 * sleeps.
 */
#include "engine/mainLoop.hpp"

#include "engine/stage.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// After this many frames in which nothing happened, the loop sleeps until something can.
constexpr int framesBeforeSleep = 3;
/// Answers from outside the program are looked for at least this often, in milliseconds.
constexpr double longestSleep = 200;

} // namespace

MainLoop::MainLoop(Stage& stage, device::Desktop& desktop)
    : stage_(stage), desktop_(desktop), renderer_(stage)
{
}

void MainLoop::run()
{
    stage_.step();
    paint();
    // Set after the first step and paint, so that the time these take does not count as lag.
    start_ = std::chrono::steady_clock::now();
    while (!desktop_.window().isClosed()) {
        const auto inputs = desktop_.window().waitForInput(timeToWait());
        // Must be asked before catchUp(), which uses up the lag.
        const bool stepIsDue = lag() >= Clock::stepTime;
        catchUp();
        for (const auto& input : inputs)
            std::visit([this](const auto& event) { handle(event); }, input);
        if (!inputs.empty())
            quietFrames_ = 0;
        pollAccelerometer();
        desktop_.poll();
        stage_.scenes.carryOutRequests();
        if (stepIsDue)
            paint();
    }
}

double MainLoop::lag() const
{
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start_;
    return elapsed.count() - stage_.clock.now();
}

int MainLoop::timeToWait() const
{
    const double sleep = quietFrames_ < framesBeforeSleep ? 0 : stage_.clock.timeToNextEvent();
    const double longest =
        desktop_.accelerometer().isRunning() ? device::SdlAccelerometer::readingInterval : longestSleep;
    // With the next event 500 ms away, no accelerometer running and a lag of 5 ms, a quiet loop
    // waits 200 - 5 = 195 ms.
    const double time = std::clamp(sleep, Clock::stepTime, longest) - lag();
    return static_cast<int>(std::ceil(std::max(time, 0.0)));
}

void MainLoop::catchUp()
{
    const auto steps = static_cast<std::int64_t>(lag() / Clock::stepTime);
    // Asked before stepping, while events within these steps are still ahead; the one step more
    // covers an event that comes right after them.
    if (stage_.clock.timeToNextEvent() <= static_cast<double>(steps + 1) * Clock::stepTime)
        quietFrames_ = 0;
    for (std::int64_t i = 0; i < steps; ++i)
        stage_.step();
}

void MainLoop::pollAccelerometer()
{
    // The sensor is wanted only while something listens for shakes; while it runs, timeToWait()
    // sleeps for one reading interval at most.
    desktop_.accelerometer().setWanted(!stage_.shakeListeners.isEmpty());
    if (desktop_.accelerometer().pollShake())
        stage_.shake();
}

void MainLoop::paint()
{
    const auto [pixels, width, height, stride] = desktop_.window().framebuffer();
    const Size size{double(width), double(height)};
    // Worked out anew for each paint, as the window may change size; touches are mapped through
    // it.
    toContent_ = letterbox(stage_.contentSize, size).inverted();

    std::vector<device::PixelArea> areas;
    for (const Rect& area : renderer_.paint(Surface::over(pixels, size, stride)))
        areas.push_back({int(area.x), int(area.y), int(area.width), int(area.height)});
    quietFrames_ = areas.empty() ? std::min(quietFrames_ + 1, framesBeforeSleep) : 0;
    if (!areas.empty())
        desktop_.window().present(areas);
}

void MainLoop::handle(const device::FingerInput& input)
{
    stage_.touch(input.phase, toContent_.apply({input.x, input.y}), input.finger);
}

void MainLoop::handle(device::BackKeyReleased /*input*/)
{
    stage_.releaseBackKey();
}

void MainLoop::handle(device::Shaken /*input*/)
{
    stage_.shake();
}

void MainLoop::handle(const device::TextTyped& input)
{
    stage_.textInput.type(input.text);
}

void MainLoop::handle(device::EditKey key)
{
    stage_.textInput.press(key);
}

} // namespace engine
