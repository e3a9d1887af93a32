/*
 * Plays a simulated night on the fake device, one second per iteration, to see whether the heap
 * grows and how much is repainted. A warm-up minute comes first, then the heap is read before and
 * after the timed loop. The run is marked as failed if no tune is looping at the end.
 */
#include "app/scenes.hpp"
#include "driver/harness.hpp"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// Adds blocks that malloc maps separately to those in its arenas, so large buffers count too.
double heapKilobytes()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// Eight hours of a tune under one countdown after another. An iteration is a second.
void sleepAidNight(benchmark::State& state)
{
    constexpr int countdown = 35 * 60;
    driver::Harness harness({.width = 1920, .height = 1080});
    int seconds = 0;
    const auto playOneSecond = [&] {
        // True at seconds 0, 2100, 4200 and so on. The 60 warm-up seconds and the 28800 timed ones
        // need 14 countdowns, and the last has run for 1560 of its 2100 seconds at the end, so the
        // tune should still be playing when that is checked.
        if (seconds++ % countdown == 0) {
            harness.enter("utilities/dozzle/sceneTimer");
            harness.enter(app::scenes::sleepAid, {{"time", countdown}});
        }
        harness.wait(1000);
        return harness.paint();
    };
    while (seconds < 60) // Until every digit has been drawn once.
        playOneSecond();

    const double heapAtDusk = heapKilobytes();
    double pixels = 0;
    for (auto _ : state)
        for (const engine::Rect& area : playOneSecond())
            pixels += area.width * area.height;
    state.counters["heapGrowthKB"] = heapKilobytes() - heapAtDusk;
    state.counters["pixelsPainted"] = {pixels, benchmark::Counter::kAvgIterations};
    if (harness.fake.looping().empty())
        state.SkipWithError("the tune has stopped");
}
BENCHMARK(sleepAidNight)->Iterations(8 * 3600)->Unit(benchmark::kMillisecond);

} // namespace
