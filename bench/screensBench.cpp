// Every screen on the fake device: how long it takes to enter, and how long its frames take.

#include "driver/commands.hpp"
#include "driver/tour.hpp"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

template <class Work>
double millisecondsFor(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// From the request to the painted frame, with none of the screen's own pictures decoded yet.
double timeToEnter(const std::string& screen, const driver::Options& options)
{
    driver::Harness harness(options);
    driver::approach(harness.app, screen);
    harness.paint();
    return millisecondsFor([&] {
        driver::open(harness.app, screen);
        harness.paint();
    });
}

/// The 99th percentile over ten seconds in which a finger keeps dragging across the screen's middle.
double slowFrameTime(const std::string& screen, const driver::Options& options)
{
    constexpr int frames = 600;
    constexpr int framesPerDrag = 60;
    driver::Harness harness(options);
    driver::visit(harness.app, screen);
    harness.paint();
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const int progress = frame % framesPerDrag;
        const engine::Point at = harness.app.center(200 - 8 * progress, 100 - 3 * progress);
        const auto phase = progress == 0                   ? engine::TouchPhase::began
                           : progress == framesPerDrag - 1 ? engine::TouchPhase::ended
                                                           : engine::TouchPhase::moved;
        times.push_back(millisecondsFor([&] {
            harness.stage.touch(phase, at);
            harness.stage.step();
            harness.paint();
        }));
    }
    std::ranges::sort(times);
    return times[frames * 99 / 100];
}

/// Reports the slowest screen by name, and the median one beside it.
template <double (*Measure)(const std::string&, const driver::Options&)>
void overEveryScreen(benchmark::State& state)
{
    const driver::Options options{.width = int(state.range(0)), .height = int(state.range(1))};
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<std::pair<double, std::string>> results;
        for (const auto& screen : driver::everyScreen())
            results.emplace_back(Measure(screen, options), screen);
        std::ranges::sort(results);
        state.SetIterationTime(results.back().first / 1000);
        state.SetLabel("slowest: " + results.back().second);
        state.counters["median_ms"] = results[results.size() / 2].first;
    }
}

/// The slowest frame of an animation that moves most of the screen. The script ends by starting it.
void largeAnimation(benchmark::State& state, const std::vector<std::string>& script)
{
    constexpr int frames = 50;
    for ([[maybe_unused]] auto iteration : state) {
        driver::Harness harness({.width = 1920, .height = 1080});
        for (const auto& command : script) {
            driver::runCommand(harness, command);
            harness.paint();
        }
        std::vector<double> times(frames);
        for (double& time : times) {
            time = millisecondsFor([&] {
                harness.stage.step();
                harness.paint();
            });
        }
        state.SetIterationTime(std::ranges::max(times) / 1000);
    }
}

void once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(overEveryScreen<timeToEnter>)
    ->Name("enterScreen")
    ->Args({1280, 800})
    ->Args({2048, 1536})
    ->Apply(once);
BENCHMARK(overEveryScreen<slowFrameTime>)->Name("frame99thPercentile")->Args({1920, 1080})->Apply(once);

BENCHMARK_CAPTURE(largeAnimation, rightAnswer, {"enter zavu/count/sceneLevel", "tap 313 500"})->Apply(once);
BENCHMARK_CAPTURE(largeAnimation, sceneFade, {"enter zavu/boing/sceneMenu", "tap 500 400"})->Apply(once);
BENCHMARK_CAPTURE(largeAnimation, memorySlide, {"enter zavu/memory/sceneMemory", "tap 1380 400"})
    ->Apply(once);
BENCHMARK_CAPTURE(largeAnimation, drawingPop,
                  {"enter zavu/draw/scenePlay", "wait 600", "tap 711 370", "wait 400", "down 500 300",
                   "move 600 400", "up 600 400", "tap 1380 400"})
    ->Apply(once);
BENCHMARK_CAPTURE(largeAnimation, storyBook, {"enter story/shake/sceneSplash"})->Apply(once);

} // namespace
