/*
 * Feeds lines of the driver's language to runCommand and checks the answers, both for commands
 * that work and for lines that must be refused.
 */
#include "player.hpp"

#include "driver/commands.hpp"

namespace tests {
namespace {

TEST(Driver, AnswersWithTheSceneTheEventsAndWhatItSees)
{
    Player player(scenes::hub);
    // The events hold the scene's entry but not the hub's, which Player has already forgotten.
    EXPECT_EQ(driver::runCommand(player, "enter zavu/count/sceneLevel"), Json::parse(R"({
        "scene": "zavu/count/sceneLevel", "overlay": null, "looping": [],
        "events": [{"analytics": "Screen: Count App - Full"}]})"));
    driver::runCommand(player, R"(overlay zavu/count/sceneProgressCount {"currentLevel": 3})");
    EXPECT_TRUE(player.sees("star-level3"));
    EXPECT_THAT(driver::runCommand(player, "look")["nodes"], Contains(Json::parse(R"({"frame": "btnBackRed",
        "x": 53.5, "y": 746.5, "w": 87, "h": 87, "rotation": 0, "alpha": 1, "color": [255, 255, 255]})")));
}

TEST(Driver, ACommandThatIsNotUnderstoodChangesNothing)
{
    Player player(scenes::hub);
    // The clock moves with each frame, so an equal time shows that no refused line got as far as
    // running one.
    const double time = player.stage.clock.now();
    for (const char* line :
         {"", "dance", "tap 1", "tap 1 2 3", "wait -5", "wait soon", "back now", "enter nowhere",
          "enter zavu/sceneMenu {", "enter zavu/sceneMenu [1]", "shot /dev/null/x.png"})
        EXPECT_TRUE(driver::runCommand(player, line).contains("error")) << line;
    EXPECT_EQ(player.stage.clock.now(), time);
}

} // namespace
} // namespace tests
