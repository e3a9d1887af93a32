/*
 * Swipes and taps through the games menu and changes the language from there. The first two tests
 * settle when a touch turns a page and when it opens a tile; the others check the way back from
 * the language chooser and what it leaves behind.
 */
#include "player.hpp"

namespace tests {
namespace {

TEST(GamesMenu, ASwipeOfMoreThanAnEighthOfTheScreenTurnsOnePage)
{
    Player player(scenes::gamesMenu);
    // Each swipe starts from the page that the one before left, so the order matters. At 1200
    // units an eighth is 150, which does not turn the page, while 151 does. Even 1000 turns one
    // page, and there is nothing beyond the first and last.
    for (const auto& [distance, centred] : {std::pair{400.0, "boing"},
                                            {-150, "boing"},
                                            {-151, "draw"},
                                            {-1000, "count"},
                                            {-200, "puzzle"},
                                            {-200, "memory"},
                                            {-200, "memory"},
                                            {151, "puzzle"}}) {
        // Swipes to the left start far to the right, so that the longest ends at 100, still on the
        // screen. The 4 units downwards keep the tile from holding the touch.
        const Point start{distance < 0 ? 1100.0 : 600.0, 400};
        player.drag(start, start + Point{distance, 4});
        player.wait(100);
        EXPECT_EQ(player.find(centred).at, (Point{600, 400})) << distance;
    }
    EXPECT_EQ(player.scene(), scenes::gamesMenu);
}

TEST(GamesMenu, ATileKeepsATouchThatMovesOnlySideways)
{
    Player player(scenes::gamesMenu);
    player.drag({900, 400}, {300, 450});
    player.wait(100);
    player.drag({900, 400}, {300, 450});
    player.wait(100);
    // Though it covers 400 units, this touch moves just 3 downwards, so the tile keeps it and
    // opens.
    player.drag({800, 400}, {400, 403});
    EXPECT_EQ(player.scene(), scenes::count);
    player.back();
    // The menu is built anew on the way back and begins at its first page.
    EXPECT_EQ(player.find("boing").at.x, 600);
}

TEST(LanguageChooser, AChoiceReturnsToTheScreenInThatLanguage)
{
    Player player(scenes::gamesMenu, {.platform = "iOS"});
    player.tap("btnLanguage");
    player.chooseLanguage("hebreo");
    EXPECT_THAT(player.texts(), IsSupersetOf({"Drawing lines", "אפליקצית כמויות", "Chromaze"}));
    EXPECT_TRUE(player.app.rtl);

    player.tap("btnLanguage");
    // Leaving without a choice keeps the language.
    player.tap("btnBack");
    EXPECT_THAT(player.texts(), Contains("אפליקצית כמויות"));
    player.tap("btnLanguage");
    player.chooseLanguage("chino");
    EXPECT_EQ(player.app.language, "zh");
    // The direction must be set back when a language written from left to right follows Hebrew.
    EXPECT_FALSE(player.app.rtl);
}

TEST(LanguageChooser, LeavesNoPanelBehindAndHasNoBackButtonOverTheHub)
{
    Player player(scenes::gamesMenu);
    player.tap("btnLanguage");
    player.back();
    EXPECT_EQ(player.scene(), scenes::hub);
    player.tap("btnLanguage");
    // A panel left over from the first visit would make this two.
    EXPECT_THAT(player.findAll("english"), SizeIs(1));
    EXPECT_FALSE(player.sees("btnBack"));
}

} // namespace
} // namespace tests
