#include "player.hpp"

namespace tests {
namespace {

const Json rateDue{{"register", {{"registered", true}}}};

TEST(RatePrompt, LeadsToTheStoreOrAFeedbackMailOnlyThroughTheGate)
{
    Player player(scenes::hub, {.language = "es"}, rateDue);
    player.tap("Please, rate us");
    EXPECT_THAT(player.take("store"), IsEmpty());
    player.passGate();
    EXPECT_THAT(player.take("store"),
                ElementsAre(Json{{"iOSAppId", "100000001"}, {"pkg", "example.kivo.redu"}}));

    player.showOverlay(scenes::rate);
    player.tap("No! (email us)");
    EXPECT_THAT(player.take("mail"), IsEmpty());
    player.passGate();
    EXPECT_EQ(player.take("mail").at(0)["to"], "feedback@kivo.example");
}

TEST(RatePrompt, BlinksUntilItIsPutOffAndStoresNothing)
{
    Player player(scenes::hub, {}, rateDue);
    const Json before = player.saved();
    player.wait(500);
    for (int second = 0; second < 5; ++second, player.wait(1000)) {
        EXPECT_TRUE(player.sees(second % 2 == 0 ? "closedeyestriangle" : "openeyestriangle"));
        EXPECT_TRUE(player.sees(second % 2 == 0 ? "eyesopenhappyfigures" : "eyesclosedhappyfigures"));
    }
    player.tap("Maybe later");
    EXPECT_EQ(player.overlay(), "");
    EXPECT_THAT(player.sounds(), ElementsAre("snd/clickButton.mp3"));
    EXPECT_EQ(player.saved(), before);
}

} // namespace
} // namespace tests
