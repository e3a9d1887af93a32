/*
 * Times a stage step and a repaint of the hub at 1920 by 1080; entering it and its first paint
 * stay outside the timed loop.
 */
#include "app/scenes.hpp"
#include "driver/harness.hpp"

#include <benchmark/benchmark.h>

namespace {

void hubFrame(benchmark::State& state)
{
    driver::Harness harness({.width = 1920, .height = 1080});
    harness.enter(app::scenes::hub);
    harness.paint();
    for (auto _ : state) {
        harness.stage.step();
        harness.paint();
    }
}
BENCHMARK(hubFrame)->Unit(benchmark::kMillisecond);

} // namespace
