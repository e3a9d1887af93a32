/*
 * Drives timers and transitions through a Player, whose wait moves the stage's time on, and checks
 * when callbacks run and when they must not.
 */
#include "player.hpp"

namespace tests {
namespace {

TEST(Clock, ARepeatingTimerDoesNotDriftThoughItsIntervalIsNoWholeNumberOfSteps)
{
    Player player(scenes::hub);
    int ticks = 0;
    player.stage.clock.every(player.app, 70, [&] { ++ticks; });
    // 700,000 / 70 is exactly 10,000, so rounding each interval to whole steps would miss the
    // count.
    player.wait(700'000);
    EXPECT_EQ(ticks, 10'000);
}

TEST(Clock, CancellingEveryTimerStopsTheOneThatIsFiringButNoSparedOne)
{
    Player player(scenes::hub);
    engine::Clock& clock = player.stage.clock;
    Strings fired;
    clock.every(player.app, 100, [&] {
        fired.emplace_back("canceller");
        // Called while its own timer fires, which must neither crash nor let that timer repeat at
        // 200.
        clock.cancelAllTimers();
    });
    clock.after(player.app, 100, [&] { fired.emplace_back("due in the same step"); });
    clock.after(player.app, 200, [&] { fired.emplace_back("spared"); }).spare();
    player.wait(1000);
    EXPECT_THAT(fired, ElementsAre("canceller", "spared"));
}

TEST(Clock, ATransitionEndsWithItsNodeAndNeverCompletes)
{
    Player player(scenes::hub);
    auto& group = player.stage.root.add<engine::Group>();
    const engine::Handle<engine::Group> child = group.add<engine::Group>();
    child->animate({.time = 100, .x = 60, .onComplete = [] { ADD_FAILURE(); }});
    player.wait(50);
    // Halfway through 100 ms, x is halfway from 0 to 60.
    EXPECT_DOUBLE_EQ(child->x, 30);
    group.remove();
    EXPECT_FALSE(child);
    // Runs past the planned end, where onComplete would report a failure.
    player.wait(200);
}

} // namespace
} // namespace tests
