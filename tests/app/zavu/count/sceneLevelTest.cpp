/*
 * Plays the counting game from its first question to the medal, and checks what happens to
 * answers, level changes and overlays that cross each other. A table gives the numeral and right
 * picture of each question, and playLevel() answers them in order. Picture names are made of the
 * screen and the picture, so the name a test finds also tells which screen is showing. Finishing a
 * level brings an overlay that closes by itself, except after level 3, where the prize appears.
 */
#include "player.hpp"

namespace tests {
namespace {

struct Question {
    int numeral;
    int rightPicture;
};

// Ten questions for each level, level 1 first. Pictures count from 1.
const std::vector<std::vector<Question>> levels{
    {{1, 1}, {2, 2}, {3, 2}, {1, 2}, {2, 3}, {3, 3}, {1, 1}, {2, 2}, {3, 3}, {1, 2}},
    {{1, 2}, {2, 3}, {3, 1}, {4, 2}, {5, 1}, {6, 3}, {7, 1}, {8, 3}, {9, 2}, {10, 3}},
    {{19, 2}, {2, 3}, {14, 2}, {5, 3}, {11, 1}, {4, 1}, {15, 3}, {7, 1}, {20, 2}, {3, 1}},
};

/// Stops right after the last answer.
void playLevel(Player& player, int level)
{
    int screen = 0;
    // at() throws for a level outside 1 to 3. The fifth question of level 1 is {2, 3}, so it shows
    // "2" and is answered by tapping "5-3".
    for (const auto [numeral, rightPicture] : levels.at(level - 1)) {
        // Gives the change from the screen before time to finish; until then its answers may not
        // count.
        player.wait(1000);
        EXPECT_THAT(player.texts(), ElementsAre(std::to_string(numeral)));
        player.tap(std::to_string(++screen) + "-" + std::to_string(rightPicture));
    }
}

TEST(CountingGame, LeadsFromAFreshStartToAMailedMedalAndASwingingStar)
{
    const Installation installation;
    {
        Player player(installation.with());
        player.wait(5000);
        player.tap("btnCloudZavu");
        player.openTile("count");
        for (const int level : {1, 2}) {
            playLevel(player, level);
            player.wait(400);
            EXPECT_TRUE(player.sees("star-level" + std::to_string(level + 1)));
            EXPECT_EQ(player.sounds().back(), "snd/levelCompleted.mp3");
            // With the 400 ms above this makes three seconds, by which the overlay has closed and
            // the next level can be played without touching its button.
            player.wait(2600);
            EXPECT_EQ(player.overlay(), "");
        }
        playLevel(player, 3);
        EXPECT_TRUE(player.sees("owlPriceCount"));
        EXPECT_EQ(player.saved()["prizes"]["Count"], true);

        player.tap("btnDownloadDefault");
        EXPECT_THAT(player.take("mail"), IsEmpty());
        player.passGate();
        EXPECT_EQ(player.take("mail").at(0)["attachment"], "pdf/prize/achievement_mates.pdf");

        player.tap("btnHome");
        player.wait(1100);
        EXPECT_EQ(player.find("star-meta").rotation, 60);
        EXPECT_THAT(player.analytics(), ElementsAre("Main", "Screen: Redu", "Screen: Count App - Full",
                                                    "prizes.scenePrizeCommon", "ParentalGate", "Main"));
    }
    Player restarted(scenes::hub, installation.with());
    // The star swings between 60 and -60; it does so after a restart because the prize was saved
    // in the shared installation.
    restarted.wait(1700);
    EXPECT_EQ(restarted.find("star-meta").rotation, -60);
}

TEST(CountingGame, AWrongPictureFallsDeafToTapsAndComesBack)
{
    Player player(scenes::count);
    const Seen before = player.find("1-2");
    player.tap("1-2");
    player.wait(2350);
    EXPECT_NEAR(player.find("1-2").bounds().bottom(), 800, 1);
    // The picture has dropped to the lower edge, and a tap on it there adds no second sound.
    player.tap("1-2");
    EXPECT_THAT(player.sounds(), ElementsAre("snd/responseWrong.mp3"));

    EXPECT_EQ(player.find("1-2").bounds(), before.bounds());
    player.tap("1-2");
    // Reading the sounds emptied them, so this single one belongs to the last tap: the picture
    // answers again once it is back.
    EXPECT_THAT(player.sounds(), ElementsAre("snd/responseWrong.mp3"));
}

TEST(CountingGame, ADoubleTapAnswersOnce)
{
    Player player(scenes::count);
    player.tap("1-1");
    player.tap("1-1");
    // Pressed on the answered picture but lifted over the right one of the next screen. If that
    // counted, there would be a second sound and screen 3 instead of 2.
    player.down(player.find("1-1").at);
    player.wait(1000);
    player.up(player.find("2-2").at);
    player.wait(1000);
    EXPECT_THAT(player.sounds(), ElementsAre("snd/responseCorrect.mp3"));
    EXPECT_TRUE(player.sees("2-1"));
}

TEST(CountingGame, ALevelButtonActsUnderTheGrowingRightPicture)
{
    Player player(scenes::count);
    player.tap("1-1");
    player.wait(850);
    // The right answer is already on its way to screen 2, which would show "2"; the level button
    // must win and bring back "1".
    player.tap("btnLevel1Default");
    player.wait(1000);
    EXPECT_THAT(player.texts(), ElementsAre("1"));
}

TEST(CountingGame, KeepsItsScreenOverTheChooserAndThePrizeButNotOverTheMenu)
{
    Player player(scenes::count);
    player.tap("btnLevel3Default");
    // The inner parentheses keep the comma within the braces from splitting the macro's argument.
    EXPECT_EQ(player.find("owlLevel").at, (Point{1144, 110}));
    playLevel(player, 3);
    player.wait(1000);
    player.tap("btnClosePrize");
    player.tap("btnLanguage");
    player.back();
    EXPECT_TRUE(player.sees("10-1"));

    player.tap("btnBackRed");
    player.openTile("count");
    EXPECT_THAT(player.texts(), ElementsAre("1"));
}

TEST(LevelUp, TheTimerOfAnOverlayThatWasLeftHidesNoLaterOne)
{
    Player player(scenes::count);
    playLevel(player, 1);
    player.wait(1000);
    player.tap("btnLevel3Default");
    // The owl marks level 2, reached by finishing level 1, so the tap on level 3 had no effect.
    EXPECT_EQ(player.find("owlLevel").at.x, 1034) << "the overlay is modal";
    player.back();
    EXPECT_EQ(player.scene(), scenes::gamesMenu);
    player.showOverlay(scenes::parentalGate);
    // Longer than the first overlay had left of its three seconds, so its timer would have closed
    // the gate by now.
    player.wait(3000);
    EXPECT_EQ(player.overlay(), scenes::parentalGate);
}

TEST(CountingTestOverlay, ItsSwitchLogsItsStateAndClosesIt)
{
    Player player(scenes::count);
    player.showOverlay("zavu/count/sceneOverlayCount");
    player.tap("img/zavu/count/radioOff.png");
    EXPECT_EQ(player.overlay(), "");
    EXPECT_THAT(player.logs(), ElementsAre(AllOf(HasSubstr("Checkbox"), EndsWith("true"))));
}

} // namespace
} // namespace tests
