/*
 * Plays whole games of memory and disturbs them at awkward moments. A turn is driven by
 * MemoryPlayer's colorIn, which ends on the comparison; the game then moves on by itself, and the
 * tests wait for that. playLevel repeats such turns to reach a level's end. Other tests press
 * level buttons, tap twice or leave while an advance is pending, then wait past its time to see
 * that it has no effect.
 */
#include "app/zavu/memory/memoryPlayer.hpp"

namespace tests {
namespace {

using engine::rgb;

// Needs the level's first picture in play. A failed ASSERT_EQ returns from this helper only, so
// the calling test goes on. Afterwards the game stands on whatever follows the level.
void playLevel(MemoryPlayer& player, int level)
{
    int screen = 0;
    for (const auto& choices : rightSwatches.at(level - 1)) {
        ASSERT_EQ(player.picture(), std::to_string(level) + "-" + std::to_string(++screen));
        player.colorIn(choices);
        EXPECT_TRUE(player.sees("ok")) << player.picture();
        player.awaitNextScreen();
    }
}

TEST(MemoryGame, LeadsThroughAllItsScreensToAMailedMedalThatIsNotRecorded)
{
    MemoryPlayer player;
    // Kept to show at the end that winning and mailing the medal have changed nothing in the saved
    // data.
    const Json settings = player.saved();
    for (const int next : {2, 3}) {
        playLevel(player, next - 1);
        const std::string number = std::to_string(next);
        EXPECT_EQ(player.find("star-level" + number).at, Point(372, 473));
        EXPECT_THAT(player.texts(), ElementsAre(StartsWith("Well done"), EndsWith(" " + number)));
        // The coming level's first picture is already in place beneath the level-up overlay.
        EXPECT_EQ(player.find(number + "-1-original").at, Point(590, 460));
        EXPECT_EQ(player.find("owlLevel").at, Point(next == 2 ? 1034 : 1143, 110));
        // Each round expects one sound alone, which works because reading the record also empties
        // it. Painting and the arrow are silent.
        EXPECT_THAT(player.sounds(), ElementsAre("snd/levelCompleted.mp3"));
        player.wait(3000);
        EXPECT_EQ(player.overlay(), "");
    }
    playLevel(player, 3);
    ASSERT_EQ(player.scene(), scenes::memoryPrize);
    EXPECT_EQ(player.overlay(), "");
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_THAT(player.analytics(), ElementsAre(EndsWith(" App - Prize")));

    player.tap("btnDownloadDefault");
    player.passGate();
    const Json mail = player.take("mail").at(0);
    EXPECT_EQ(mail["attachment"], "pdf/prize/achievement-memory.pdf");
    // The recipient is left empty in the mail.
    EXPECT_EQ(mail["to"], "");
    EXPECT_EQ(player.saved(), settings);

    player.tap("btnClosePrize");
    EXPECT_EQ(player.picture(), "1-1");
}

TEST(MemoryGame, LevelUpLetsTouchesThroughAndLikeThePrizeSpeaksTheDevicesLanguage)
{
    MemoryPlayer player({.language = "es"});
    // The app's language now differs from the device's, so the texts show which of the two is
    // used.
    player.app.language = "fr";
    playLevel(player, 1);
    EXPECT_EQ(player.texts().at(0), player.app.text("translation/prizeTranslation", "bienhecho", "es"));
    // Pressed while the overlay is up, and it still reaches the button below.
    player.tap("btnLevel3Default");
    EXPECT_EQ(player.picture(), "3-1");

    player.enter(scenes::memoryPrize);
    EXPECT_THAT(player.texts(), Contains(player.app.text("zavu/memory/scenePrize_i18n", "hasganado", "es")));
    player.back();
    EXPECT_EQ(player.scene(), scenes::gamesMenu);
}

TEST(MemoryGame, ComparesOnceEveryAreaIsPaintedAndMovesOnThoughTheLastColourIsWrong)
{
    MemoryPlayer player;
    player.tap("btnLevel3Default");
    player.tapArrow();
    // The right swatches here are 1, 4 and 3. Area 1 is left unpainted, so the arrow must not open
    // the comparison.
    player.paint(3, 3);
    player.paint(2, 4);
    player.tapArrow();
    EXPECT_FALSE(player.sees("bg3"));

    player.paint(1, 1);
    // Replaces the right colour of area 3 with a wrong one, which also shows that an area can be
    // painted again.
    player.paint(3, 2);
    player.tapArrow();
    EXPECT_EQ(player.find("error").at, player.app.center());
    // The list counts from 0, so this is swatch 2.
    EXPECT_EQ(player.area(3).color, player.swatches().at(1).color);
    // With the second that tapArrow waits, the picture changes 5 seconds after the tap: not yet at
    // 4.9.
    player.wait(3900);
    EXPECT_EQ(player.picture(), "3-1");
    player.wait(100);
    EXPECT_EQ(player.picture(), "3-2");
    EXPECT_THAT(player.sounds(), ElementsAre("snd/clickButton.mp3"));
}

TEST(MemoryGame, FramesOneSwatchAtATimeAndStartsEachScreenWithNone)
{
    MemoryPlayer player;
    const auto framed = [&] {
        std::vector<bool> flags;
        for (const Seen& swatch : player.swatches())
            flags.push_back(player.pixelAt(swatch.at + Point{66, 0}) == 0xc2c3c9);
        return flags;
    };
    player.tapArrow();
    player.select(1);
    player.select(2);
    // A second tap on the same swatch must not take its frame away.
    player.select(2);
    EXPECT_THAT(framed(), ElementsAre(false, true));

    // Starting the level over drops the choice, so the tap on the area below has no colour to give
    // and it stays white.
    player.tap("btnLevel1Default");
    player.tapArrow();
    player.tap(player.area(1).at);
    EXPECT_THAT(framed(), Each(false));
    EXPECT_EQ(player.area(1).color, engine::white);
}

TEST(MemoryGame, LeansItsTrayAboutTheLevelsOwnCorner)
{
    MemoryPlayer player;
    for (const auto& [level, last] :
         {std::pair{"1", Point{310, 530}}, {"2", {407, 521}}, {"3", {363, 576}}}) {
        player.tap(std::string("btnLevel") + level + "Default");
        player.tapArrow();
        // The last swatch is compared because its place depends on how the tray leans at that
        // level.
        EXPECT_LT((player.swatches().back().at - last).length(), 1) << level;
    }
}

TEST(MemoryGame, ATouchGoesToTheTopmostAreaThatShowsThereOrElseToOneWithinReach)
{
    struct Case {
        const char* what;
        /// From the centre of the cow's muzzle.
        Point offset;
        std::vector<int> painted;
    };
    // The last two offsets are 10 units apart, with the limit of reach between them.
    const std::vector<Case> cases{{"the muzzle, within the patches' frame", {0, 0}, {2}},
                                  {"an ear, through the pink in front of it", {135, -140}, {1}},
                                  {"a patch's edge, in the corner of the muzzle's frame", {-72, 68}, {1}},
                                  {"just left of the muzzle", {-112, -13}, {2}},
                                  {"further off", {-122, -13}, {}}};
    MemoryPlayer player;
    for (const auto& [what, offset, expected] : cases) {
        // Starts the picture afresh, so paint from the case before cannot be counted.
        player.tap("btnLevel2Default");
        player.tapArrow();
        player.select(4);
        // Offsets are taken from the middle of area 2, the muzzle.
        player.tap(player.area(2).at + offset);
        std::vector<int> painted;
        for (const int number : {1, 2})
            if (player.area(number).color == rgb(202, 71, 57))
                painted.push_back(number);
        EXPECT_EQ(painted, expected) << what;
    }
}

TEST(MemoryGame, ASecondTapOnTheSlidingArrowMovesOnNoFurther)
{
    MemoryPlayer player;
    player.tapArrow();
    player.paint(1, 1);
    // tapArrow would wait for the slide to end; a plain tap leaves the arrow moving for the second
    // one.
    player.tap("greenArrow");
    player.tap(player.find("greenArrow").at - Point{20, 0});
    EXPECT_THAT(player.findAll("ok"), SizeIs(1));
    // More than twice the time of one advance, so a doubled one would have shown itself.
    player.wait(11000);
    EXPECT_EQ(player.picture(), "1-2");
}

TEST(MemoryGame, ALevelButtonCancelsThePendingAdvance)
{
    MemoryPlayer player;
    player.colorIn({1});
    player.tap("btnLevel2Default");
    // The cancelled advance would have been due after 5 seconds.
    player.wait(6000);
    EXPECT_EQ(player.picture(), "2-1");
    EXPECT_FALSE(player.sees("bg3"));
}

TEST(MemoryGame, LeavingDuringTheLastComparisonWinsNothingAndTheNextGameStartsAnew)
{
    for (const bool byKey : {false, true}) {
        MemoryPlayer player;
        player.tap("btnLevel3Default");
        for (const auto& choices : rightSwatches.back()) {
            // Waiting before each turn and not after it leaves the loop with the last comparison
            // still showing.
            player.awaitNextScreen();
            player.colorIn(choices);
        }
        if (byKey)
            player.back();
        else
            player.tap("btnBackRed");
        player.wait(6000);
        ASSERT_EQ(player.scene(), scenes::gamesMenu);
        player.openTile("memory");
        EXPECT_EQ(player.picture(), "1-1");
    }
}

TEST(MemoryPrizeOverlay, HidesItselfAfterTwoSecondsOverASceneWithoutATimer)
{
    MemoryPlayer player;
    // Shown straight over the game, to test the overlay's own timer.
    player.showOverlay("zavu/memory/overlayPrize");
    player.wait(1900);
    EXPECT_EQ(player.find("img/prize.png").size, engine::Size(506, 400));
    player.wait(100);
    EXPECT_EQ(player.overlay(), "");
    EXPECT_EQ(player.picture(), "1-1");
}

} // namespace
} // namespace tests
