#include "player.hpp"

namespace tests {
namespace {

TEST(OptionsOverlay, OpensEachLinkOnlyThroughTheGate)
{
    for (const auto& [row, url] : {std::pair{"Privacy Policy and Terms and Conditions",
                                             "https://kivo.example/termsandconditions_privacypolicy/"},
                                   {"Like us", "https://social.example/kivo"},
                                   {"Subscribe", "https://video.example/channel/kivo/feed"}}) {
        Player player(scenes::hub, {.language = "eu"});
        player.tap("btnOptionsDefault");
        player.tap(row);
        EXPECT_THAT(player.take("url"), IsEmpty());
        player.passGate();
        EXPECT_THAT(player.take("url"), ElementsAre(url));
        EXPECT_EQ(player.overlay(), "");
    }
}

TEST(OptionsOverlay, ShieldsTheHubUntilItsButtonOrTheBackKeyClosesIt)
{
    Player player(scenes::hub);
    player.tap("btnOptionsDefault");
    player.tap("btnCloudZavu");
    player.tap("btnClosePrize");
    EXPECT_EQ(player.overlay(), "");
    EXPECT_EQ(player.scene(), scenes::hub);

    player.tap("btnOptionsDefault");
    player.back();
    player.wait(300);
    EXPECT_THAT(player.texts(), IsEmpty());
}

} // namespace
} // namespace tests
