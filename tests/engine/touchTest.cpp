/*
 * Checks how touches reach buttons and a scrolling list, by playing whole scenes through Player.
 * Where a touch should do nothing, the tests look at the scene or the recorded sounds.
 */
#include "player.hpp"

namespace tests {
namespace {

TEST(Touch, ANewFingerTakesOverFromARestingPalm)
{
    Player player(scenes::count);
    const Point palm = player.find("btnLevel2Default").at;
    player.down(palm, 1);
    EXPECT_TRUE(player.sees("btnLevel2Over"));
    player.tap("1-1");
    EXPECT_TRUE(player.sees("btnLevel2Default"));
    // The palm's button was let go when the second finger came down, so lifting the palm adds no
    // sound.
    player.up(palm, 1);
    EXPECT_THAT(player.sounds(), ElementsAre("snd/responseCorrect.mp3"));
}

TEST(Touch, AButtonActsOnlyOnATouchThatBeginsAndEndsOnIt)
{
    Player player(scenes::count);
    const Point button = player.find("btnBackRed").at;
    player.drag(button, {5, 5});
    player.drag({5, 5}, button);
    EXPECT_EQ(player.scene(), scenes::count);

    player.down(button);
    player.showOverlay(scenes::parentalGate);
    player.up(button);
    EXPECT_EQ(player.scene(), scenes::count);
}

TEST(Scroller, CoastsAfterAFlickAndRestsWithinItsLimits)
{
    Player player(scenes::languageChooser);
    const double start = player.find("afrikaans").at.x;
    player.drag({900, 160}, {600, 160});
    EXPECT_NEAR(player.find("afrikaans").at.x, start - 300, 40);
    player.wait(1000);
    EXPECT_LT(player.find("afrikaans").at.x, start - 600);

    // Three steps throw the list back past its start, and it must settle on exactly the first
    // position.
    player.drag({100, 160}, {1100, 160}, 3);
    player.wait(1000);
    EXPECT_EQ(player.find("afrikaans").at.x, start);
}

} // namespace
} // namespace tests
