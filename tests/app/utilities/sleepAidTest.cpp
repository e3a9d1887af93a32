/*
 * Drives the sleep sounds and their countdown as a finger would, and compares what loops, what is
 * shown and where it stands. Rows are chosen by dragging a list and letting it settle, so the
 * distances given to roll() decide which tune or time is meant. A countdown starts from the
 * timer's own screen and then runs on the time that wait() lets pass. Each test builds its own
 * Player, so no choice carries over between tests. Reading sounds() also empties it, so a check
 * covers what was played since the last one.
 */
#include "player.hpp"

namespace tests {
namespace {

// In milliseconds, the unit of wait().
constexpr double minute = 60000;
const std::string heart = "snd/utilities/dozzle/heartbeat.mp3";

/// Drags the tune picker or the timer's list up by that much.
void roll(Player& player, double distance)
{
    // The finger moves up for a positive distance and down for a negative one; the wait gives the
    // list time to settle on a row.
    player.drag({600, 780}, {600, 780 - distance});
    player.wait(400);
}

// Timer rows lie 80 apart, the first being the one without a repeat: from there, 1 means five
// minutes and 2 means ten. The count starts at the row chosen last, since the timer remembers it.
void startCountdown(Player& player, int rowsDown)
{
    player.tap("btnTimer");
    roll(player, 80 * rowsDown);
    player.tap("btnStartBig");
}

/// Off, and on again.
void restart(Player& player)
{
    player.tap("btnStop");
    EXPECT_THAT(player.fake.looping(), IsEmpty());
    player.tap("btnPlayHome");
}

// Relies on the countdown being the text with a colon, as in 09:59; row labels such as 10' have
// none.
auto showsNoTime()
{
    return Not(Contains(HasSubstr(":")));
}

TEST(SleepAid, OpensAfreshFromItsMenuAndPlaysWithSoundsSwitchedOff)
{
    Player player(scenes::utilitiesMenu);
    player.tap("sleep");
    EXPECT_THAT(player.sounds(), ElementsAre("snd/clickButton.mp3"));
    EXPECT_THAT(player.analytics(), ElementsAre("Screen: Utilities - Sleep Main"));
    // Two rows of 90, so another tune is picked. The heart that plays further down shows that this
    // choice ends with the scene.
    roll(player, 180);
    player.back();
    EXPECT_TRUE(player.sees("Dozzle"));
    EXPECT_THAT(player.fake.looping(), IsEmpty());

    player.app.mute();
    player.tap("sleep");
    EXPECT_THAT(player.fake.looping(), IsEmpty());
    player.tap("btnPlayHome");
    EXPECT_THAT(player.fake.looping(), ElementsAre(heart));
    player.tap("btnHome");
    EXPECT_EQ(player.scene(), scenes::hub);
    EXPECT_THAT(player.fake.looping(), IsEmpty());
}

TEST(SleepAid, PlaysTheTuneThatComesToRestInTheBand)
{
    // A distance counts from where the list last rested. Rows are 90 apart and the nearest wins:
    // 80 settles on row 1, 45 more is exactly half a row and goes on to the next, 44 falls short
    // and picks the same tune again. From birds at 540, -900 overshoots the top and still ends at
    // heart.
    struct Pick {
        double distance;
        std::string label;
        std::string sound;
    };
    Player player(scenes::sleepAid);
    for (const auto& [distance, label, sound] : std::vector<Pick>{{80, "inside womb", "baby-heartbeat"},
                                                                  {45, "waves", "oceanwaves"},
                                                                  {44, "waves", "oceanwaves"},
                                                                  {90, "rainforest", "rainforest"},
                                                                  {90, "water", "shower"},
                                                                  {90, "vaccum", "vaccum-cleaner"},
                                                                  {90, "birds", "intro"},
                                                                  {-900, "heart", "heartbeat"}}) {
        SCOPED_TRACE(label);
        roll(player, distance);
        const std::string file = "snd/utilities/dozzle/" + sound + ".mp3";
        EXPECT_THAT(player.sounds(), ElementsAre(file));
        EXPECT_THAT(player.fake.looping(), ElementsAre(file));
        EXPECT_EQ(player.find(label).at, Point(600, 515));
        EXPECT_EQ(player.find(label).alpha, 1);
        EXPECT_TRUE(player.sees("btnStop"));
    }
    EXPECT_EQ(player.find("birds").alpha, 0.5);
    EXPECT_NEAR(player.find("birds").size.height / player.find("heart").size.height, 30.0 / 50, 0.03);
}

TEST(SleepAid, PicksNothingOnATapOfARowOrBeyondTheLastTune)
{
    Player player(scenes::sleepAid);
    player.tap("waves");
    // Birds rests at 6 * 90 = 540, so 600 is nearest to a row that does not exist. The list stays
    // there instead of springing back, which puts heart at -85.
    roll(player, 600);
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_TRUE(player.sees("btnPlayHome"));
    EXPECT_EQ(player.find("heart").at.y, 515 - 600);
}

TEST(SleepAid, SliderSetsAVolumeThatLasts)
{
    Player player(scenes::sleepAid);
    player.tap("btnPlayHome");
    EXPECT_EQ(player.fake.volumeOf(heart), 1);
    // Ends far away from the slider, so the drag must outlast the finger leaving it and the volume
    // must stop at 0.
    player.drag({1050, 520}, {100, 100});
    EXPECT_EQ(player.fake.volumeOf(heart), 0);
    player.drag({930, 520}, {1050, 520});
    EXPECT_EQ(player.fake.volumeOf(heart), 0.5);

    player.back();
    player.tap("sleep");
    player.tap("btnPlayHome");
    EXPECT_EQ(player.fake.volumeOf(heart), 0.5);
}

TEST(SleepAid, OffersMoreAppsBehindTheGateExceptInOneStore)
{
    Player player(scenes::sleepAid);
    player.tap("btnPlayHome");
    player.tap("btnMoreZavu");
    EXPECT_THAT(player.take("url"), IsEmpty());
    player.passGate();
    EXPECT_THAT(player.take("url"), SizeIs(1));
    EXPECT_THAT(player.fake.looping(), ElementsAre(heart));

    EXPECT_FALSE(Player(scenes::sleepAid, {.store = "samsung"}).sees("btnMoreZavu"));
}

TEST(SleepTimer, EndsTheTuneAtZeroAndLeavesNoLimitBehind)
{
    Player player(scenes::sleepAid);
    player.tap("btnTimer");
    roll(player, 700);
    EXPECT_EQ(player.find("35'").at.y, 490);
    player.tap("btnStartBig");
    EXPECT_TRUE(player.sees("35:00"));
    // The display rounds up: with 100 ms left it still says 00:01, and the tune ends when nothing
    // is left.
    player.wait(35 * minute - 100);
    EXPECT_TRUE(player.sees("00:01"));
    EXPECT_THAT(player.fake.looping(), ElementsAre(heart));
    player.wait(100);
    EXPECT_THAT(player.fake.looping(), IsEmpty());
    player.wait(minute);
    EXPECT_TRUE(player.sees("00:00"));

    // Forty minutes exceed the longest choice, so a countdown that lived on would silence the tune
    // again.
    restart(player);
    player.wait(40 * minute);
    EXPECT_THAT(player.fake.looping(), ElementsAre(heart));
}

TEST(SleepTimer, KeepsTheTimeLeftOverAStop)
{
    Player player(scenes::sleepAid);
    startCountdown(player, 1);
    player.wait(2 * minute);
    restart(player);
    // Two of the five minutes are used, so three remain; they run down unseen after the restart.
    player.wait(3 * minute - 1000);
    EXPECT_THAT(player.texts(), showsNoTime());
    EXPECT_THAT(player.fake.looping(), ElementsAre(heart));
    player.wait(1000);
    EXPECT_THAT(player.fake.looping(), IsEmpty());
}

TEST(SleepTimer, IsClearedByAPickAndByNoRepeat)
{
    // Less than half a row, so the list falls back to the same tune, which counts as a pick all
    // the same.
    const auto pick = [](Player& player) { roll(player, 10); };
    const auto noRepeat = [](Player& player) {
        startCountdown(player, -5); // Far above the first row, which must not count as a later one.
        EXPECT_THAT(player.fake.looping(), IsEmpty());
        restart(player);
    };
    // The plus turns each lambda into a plain function pointer, as the list needs elements of one
    // type.
    for (const auto clear : {+pick, +noRepeat}) {
        Player player(scenes::sleepAid);
        startCountdown(player, 1);
        clear(player);
        player.wait(40 * minute);
        EXPECT_THAT(player.texts(), showsNoTime());
        EXPECT_THAT(player.fake.looping(), ElementsAre(heart));
    }
}

TEST(SleepTimer, RemembersItsChoiceWhichBackSendsAndTheBackKeyDoesNot)
{
    Player player(scenes::sleepAid);
    player.tap("btnTimer");
    roll(player, 160);
    // The key leaves without starting a countdown but keeps the chosen row, as the second visit
    // shows.
    player.back();
    EXPECT_TRUE(player.sees("btnStop"));
    EXPECT_THAT(player.texts(), showsNoTime());
    EXPECT_THAT(player.fake.looping(), IsEmpty());

    player.tap("btnTimer");
    EXPECT_EQ(player.find("10'").alpha, 1);
    player.tap("btnBack");
    player.wait(1000);
    EXPECT_TRUE(player.sees("09:59"));
}

TEST(SleepTimer, RepaintsNothingButTheCountdown)
{
    Player player(scenes::sleepAid);
    startCountdown(player, 1);
    // Discards the areas painted so far. The label changes once a second, so 900 ms leave nothing
    // to paint and the next 100 ms just the label.
    player.paint();
    player.wait(900);
    EXPECT_THAT(player.paint(), IsEmpty());
    player.wait(100);
    const engine::Rect time = player.find("04:59").bounds().grown(10);
    EXPECT_THAT(player.paint(), ElementsAre(Truly([&](const auto& area) { return time.contains(area); })));
}

} // namespace
} // namespace tests
