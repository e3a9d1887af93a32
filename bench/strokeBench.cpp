#include "app/scenes.hpp"
#include "driver/harness.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

/// A scribble over most of the screen, in steps of about ten units. Odd and even x alternate, so no point
/// repeats the last.
engine::Point scribble(std::int64_t step)
{
    const auto time = static_cast<double>(step);
    return {700 + 2 * std::round(250 * std::sin(time * 0.023)) + std::fmod(time, 2),
            420 + 260 * std::sin(time * 0.037)};
}

/// Leaves the finger down at the end of a stroke of that many segments.
void startOver(driver::Harness& harness, std::int64_t segments)
{
    harness.app._myData.setFlag("zavu/draw/introDontShowAgain", true);
    harness.enter(app::scenes::hub); // It stops the splash's timer.
    harness.enter(app::scenes::draw);
    harness.wait(600);
    harness.down(scribble(0));
    for (std::int64_t step = 1; step <= segments; ++step)
        harness.move(scribble(step));
    if (std::ranges::count(harness.look(), "line", &driver::Seen::name) != segments)
        throw std::runtime_error("the stroke was not drawn");
    harness.paint();
    harness.paint(); // Pictures settle in their second frame.
}

/// From a move of the finger to its pixels, with a given number of segments on the screen already.
void strokeFrame(benchmark::State& state)
{
    constexpr int framesPerRound = 20;
    driver::Harness harness({.width = 1920, .height = 1080});
    while (state.KeepRunningBatch(framesPerRound)) {
        state.PauseTiming();
        startOver(harness, state.range(0));
        state.ResumeTiming();
        for (int frame = 1; frame <= framesPerRound; ++frame) {
            harness.move(scribble(state.range(0) + frame));
            harness.paint();
        }
    }
}
BENCHMARK(strokeFrame)->Arg(10)->Arg(10'000)->Iterations(400)->Unit(benchmark::kMillisecond);

/// A scribbled-over screen moves, so all of it is painted.
void slideOutFrame(benchmark::State& state)
{
    constexpr int framesPerRound = 10;
    driver::Harness harness({.width = 1920, .height = 1080});
    while (state.KeepRunningBatch(framesPerRound)) {
        state.PauseTiming();
        startOver(harness, state.range(0));
        harness.tap({harness.app.W - 56, 56}); // Level 3
        state.ResumeTiming();
        for (int frame = 0; frame < framesPerRound; ++frame) {
            harness.stage.step();
            harness.paint();
        }
    }
}
BENCHMARK(slideOutFrame)->Arg(10)->Arg(10'000)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
