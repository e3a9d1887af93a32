/*
 * Starts players on the drawing scene with its help overlay up, and checks how the overlay is
 * closed, remembered and laid out. Taps, drags and waits drive a Player, whose overlay name,
 * sounds and saved data are then read back. What outlasts a player lies in the Installation that
 * two of them share in turn.
 */
#include "player.hpp"

#include <numbers>

namespace tests {
namespace {

Json savedFlag(const Player& player)
{
    return player.saved()["zavu"]["draw"]["introDontShowAgain"];
}

TEST(DrawingHelp, ComesBackAtEveryShowingUntilItIsTickedOffForGood)
{
    const Installation installation;
    {
        // The inner block ends this player before the next one starts on the same installation.
        Player player(scenes::draw, installation.with());
        player.wait(500);
        EXPECT_THAT(player.analytics(), ElementsAre("Screen: Draw App - Full", "Screen: Draw App - Intro"));
        player.drag({300, 300}, {350, 350});
        EXPECT_FALSE(player.sees("circle")) << "the overlay is modal";

        player.tap("Don't show again");
        player.tap("checkbox");
        player.tap("checkedbox");
        player.tap("Close");
        player.wait(300);
        // Four taps give three sounds, so one of them is silent.
        EXPECT_THAT(player.sounds(), SizeIs(3));
        EXPECT_EQ(player.overlay(), "");
        EXPECT_EQ(savedFlag(player), false);

        // A language change shows the help again, now in German, and this time it is closed with
        // the tick left on.
        player.tap("btnLanguage");
        player.chooseLanguage("deutsch");
        player.wait(1000);
        player.tap("checkbox");
        player.tap("Schließen");
    }
    EXPECT_EQ(Player(scenes::draw, installation.with()).overlay(), "");
}

TEST(DrawingHelp, TheBackKeyLeavesTheGameAndKeepsATickForThisRunOnly)
{
    Player player(scenes::draw);
    player.wait(300);
    player.tap("checkbox");
    player.back();
    EXPECT_EQ(player.scene(), scenes::gamesMenu);
    // The back key writes nothing, yet the overlay stays away on the next entry within this run.
    EXPECT_EQ(savedFlag(player), false);
    player.enter(scenes::draw);
    EXPECT_EQ(player.overlay(), "");
}

TEST(DrawingHelp, EachArrowPointsAtItsControlOnEveryScreenShape)
{
    for (const auto& [width, height] : {std::pair{1200, 800}, {1024, 768}, {2400, 1080}}) {
        Player player(scenes::draw, {.width = width, .height = height});
        player.wait(500);
        const auto expectJustAhead = [&](const Seen& arrow, Point way, const char* control) {
            EXPECT_TRUE(player.find(control).bounds().contains(arrow.at + way)) << control << " at " << width;
        };
        const auto straight = player.findAll("arrow");
        // In the order in which findAll returns the arrows; at() throws if one is missing.
        const std::array controls{"btnErase", "btnLevel2Default", "btnNextDefault", "btnBackRed"};
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // An arrow with rotation 0 points 38.5 degrees off the x axis, which puts its target
            // at about (90, 72) from its middle.
            const double angle = (straight.at(i).rotation + 38.5) * std::numbers::pi / 180;
            expectJustAhead(straight[i], Point{std::cos(angle), std::sin(angle)} * 115, controls[i]);
        }
        const auto curved = player.findAll("arrow-rounded");
        expectJustAhead(curved.at(0), {-65, 95}, "btnLanguage");
        expectJustAhead(curved.at(1), {65, 95}, "btnPedagogic");
    }
}

} // namespace
} // namespace tests
