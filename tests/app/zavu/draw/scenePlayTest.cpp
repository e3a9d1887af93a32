/*
 * Plays the drawing game from the first screen to the medal and checks strokes, erasing and the
 * changes between screens. Drawer begins behind the help overlay with an empty event record, so
 * tests can count sounds from their own first action. Strokes are judged by sampled pixels and
 * screens by the names and places of their pattern frames. The last test leaves the game and
 * builds pattern screens directly on the stage.
 */
#include "app/zavu/draw/scenePlay_screenMaker.hpp"
#include "player.hpp"

namespace tests {
namespace {

constexpr auto click = "snd/clickButton.mp3";
constexpr std::uint32_t blue = 0x84c2d5;
constexpr std::uint32_t white = 0xffffff;

using Patterns = std::vector<std::pair<std::string, Point>>;

/// In the drawing game without its help overlay, with the first screen at rest.
class Drawer : public Player {
public:
    explicit Drawer(const Options& options = {}) : Player(scenes::draw, options, withoutHelp())
    {
        // The first screen has to settle, and the events of starting up must go, before a test can
        // expect an exact list of sounds.
        wait(500);
        forgetEvents();
    }

    // The stroke comes first because Next is refused on a screen without one.
    void drawAndPressNext()
    {
        drag({300, 700}, {400, 700}, 1);
        tap("btnNextDefault");
    }

    /// Stops right after the last press of Next.
    void playLevel()
    {
        for (int type = 1; type <= 10; ++type) {
            // Next is ignored while a screen is still arriving, so a shorter wait could lose the
            // press and leave the following names one behind.
            wait(1000);
            // The underscore keeps line10_ from passing for type 1.
            EXPECT_THAT(patterns().at(0).first, StartsWith("line" + std::to_string(type) + "_"));
            EXPECT_FALSE(sees("circle"));
            drawAndPressNext();
        }
    }

    /// With their places counted from the centre.
    Patterns patterns() const
    {
        Patterns found;
        for (const Seen& seen : look())
            if (seen.kind == "frame" && seen.name.starts_with("line"))
                found.emplace_back(seen.name, seen.at - app.center());
        return found;
    }

private:
    static Json withoutHelp()
    {
        Json settings = noPrompts;
        settings["zavu"]["draw"]["introDontShowAgain"] = true;
        return settings;
    }
};

const Patterns firstScreen{{"line1_1", {0, 0}}};

TEST(DrawingGame, ThirtyScreensLeadToTheMedalAndClosingItStartsOver)
{
    Drawer player;
    for (const int level : {2, 3}) {
        player.playLevel();
        // Counted from the last press of Next, since playLevel does not wait after it.
        player.wait(600);
        EXPECT_EQ(player.overlay(), scenes::drawLevelUp);
        EXPECT_TRUE(player.sees("star-level" + std::to_string(level)));
        player.wait(2800);
        EXPECT_NEAR(player.find("owlLevel").at.x,
                    player.find("btnLevel" + std::to_string(level) + "Default").at.x, 1);
    }
    player.playLevel();
    player.wait(300);
    EXPECT_EQ(player.scene(), scenes::commonPrize);
    EXPECT_EQ(player.saved()["prizes"]["Draw"], true);

    player.tap("btnClosePrize");
    player.wait(500);
    EXPECT_EQ(player.patterns(), firstScreen);
    EXPECT_EQ(player.analytics().back(), "Screen: Draw App - Full");
}

TEST(DrawingGame, NextNeedsASegmentThatWasNotErased)
{
    Drawer player;
    // A drag of no length leaves a dot but no segment, so the dot is visible and Next still
    // refuses.
    player.drag({300, 700}, {300, 700});
    EXPECT_EQ(player.pixelAt({300, 700}), blue);
    player.tap("btnNextDefault");

    player.drag({400, 700}, {500, 700});
    player.tap("btnErase");
    EXPECT_EQ(player.pixelAt({300, 700}), white);
    player.tap("btnNextDefault");
    player.wait(1000);
    EXPECT_EQ(player.patterns(), firstScreen);
    // Next, erase and Next again: a refused press clicks too, unlike one made during a change.
    EXPECT_THAT(player.sounds(), ElementsAre(click, click, click));

    // One unit of movement is enough to count as a segment.
    player.drag({300, 700}, {301, 700});
    player.tap("btnNextDefault");
    player.wait(1000);
    EXPECT_TRUE(player.sees("line2_1"));
}

TEST(DrawingGame, StrokesAreSeparateAndPassOverPatternsAndUnderControls)
{
    Drawer player({.width = 1800, .height = 1200});
    // Taken before the stroke that ends on the button, to show afterwards that the button is still
    // on top.
    const std::uint32_t button = player.pixelAt({56, 30});
    player.drag({600, 400}, {56, 30});
    player.drag({600, 700}, {900, 700});
    EXPECT_EQ(player.pixelAt({600, 400}), blue);
    EXPECT_EQ(player.pixelAt({56, 30}), button);
    // Halfway between (56, 30), where one stroke ends, and (600, 700), where the next begins; a
    // joined line would pass through here.
    EXPECT_EQ(player.pixelAt({328, 365}), white) << "the pen was lifted between the strokes";
    // The stroke reaches 12 units to each side of its middle at 700, so 711 is inside and 713
    // outside.
    EXPECT_EQ(player.pixelAt({750, 711}), blue);
    EXPECT_EQ(player.pixelAt({750, 713}), white);
    EXPECT_THAT(player.sounds(), IsEmpty());
}

TEST(DrawingGame, ASlowStrokeStaysSmoothAndEachMovePaintsOnlyItsOwnSurroundings)
{
    Drawer player({.width = 1260, .height = 840});
    player.down({200, 300});
    // These repaints are discarded, so that each paint in the loop reports just what its own move
    // has changed.
    player.paint();
    player.paint();
    for (double x = 201; x <= 260; ++x) {
        player.move({x, 300});
        // One rectangle for each move, and a low one: the stroke is about 25 pixels thick, which
        // leaves a small margin below 35.
        EXPECT_THAT(player.paint(), ElementsAre(Field(&engine::Rect::height, Lt(35))));
        EXPECT_EQ(player.pixelAt({x + 10, 300}), blue);
    }
    // The edge lies 12.6 pixels from the middle, so it covers three fifths of this pixel.
    EXPECT_NEAR(player.pixelAt({230, 312}) >> 16, std::lerp(0xff, 0x84, 0.6), 2);
}

TEST(DrawingGame, NextAndTheFingerAreIgnoredUntilTheNewScreenHasArrived)
{
    Drawer player;
    player.drawAndPressNext();
    // Half a second of presses, all within the change, adds no click to the first one.
    for (int attempt = 0; attempt < 5; ++attempt) {
        player.drawAndPressNext();
        player.wait(100);
    }
    EXPECT_THAT(player.sounds(), ElementsAre(click));
    // This touch begins before the new screen has arrived, so moving it afterwards must draw
    // nothing.
    player.down({300, 600});
    player.wait(1000);
    player.move({400, 600});
    EXPECT_EQ(player.patterns(), (Patterns{{"line2_1", {0, 0}}}));
    EXPECT_FALSE(player.sees("circle"));
}

TEST(DrawingGame, ALevelButtonReplacesAChangeAtAnyStage)
{
    // The level button is pressed at three different moments after Next, and the outcome must be
    // the same.
    for (const int delay : {100, 400, 700}) {
        Drawer player;
        player.drawAndPressNext();
        player.wait(delay);
        player.tap("btnLevel2Default");
        // Nothing has been drawn since the level button, so this press must not lead on to the
        // second type.
        player.tap("btnNextDefault");
        player.wait(1500);
        EXPECT_EQ(player.patterns(),
                  (Patterns{{"line1_2", {-250, 0}}, {"line1_3", {0, 0}}, {"line1_4", {250, 0}}}))
            << delay;
        EXPECT_FALSE(player.sees("godd-passLevels"));
        player.drawAndPressNext();
        player.wait(1000);
        EXPECT_TRUE(player.sees("line2_2"));
    }
}

TEST(DrawingGame, LeavingDropsThePendingChange)
{
    Drawer player;
    player.tap("btnLevel3Default");
    // Stops with the change to the medal pending; left alone, it would be there 300 milliseconds
    // later.
    player.playLevel();
    player.back();
    player.wait(2000);
    EXPECT_EQ(player.scene(), scenes::gamesMenu);
    EXPECT_EQ(player.saved()["prizes"]["Draw"], false);

    player.enter(scenes::draw);
    // The same for a change begun by a level button and cut off by the language chooser.
    player.tap("btnLevel2Default");
    player.tap("btnLanguage");
    player.back();
    player.wait(2000);
    EXPECT_EQ(player.patterns(), firstScreen);
}

TEST(PatternScreen, LaysUprightPatternsInARowAndLyingOnesInAColumn)
{
    // Patterns are spread evenly about the centre: three lie 250 apart in a row or 200 in a
    // column, four lie 200 or 150 apart. Four in a row thus start at -300 and end at 300. Level 4
    // yields an empty screen, not an error.
    const std::vector<std::tuple<int, int, Patterns>> cases{
        {1, 7, {{"line7_1", {0, 0}}}},
        {2, 3, {{"line3_2", {-250, 0}}, {"line3_3", {0, 0}}, {"line3_4", {250, 0}}}},
        {2, 9, {{"line9_2", {0, -200}}, {"line9_3", {0, 0}}, {"line9_4", {0, 200}}}},
        {3,
         1,
         {{"line1_2", {-300, 0}}, {"line1_4", {-100, 0}}, {"line1_4", {100, 0}}, {"line1_4", {300, 0}}}},
        {3,
         10,
         {{"line10_3", {0, -225}}, {"line10_4", {0, -75}}, {"line10_4", {0, 75}}, {"line10_4", {0, 225}}}},
        {4, 1, {}},
    };
    Drawer player({.width = 2400, .height = 1080});
    // The game's own pattern would be counted by patterns(), so the game is left first.
    player.back();
    for (const auto& [level, type, expected] : cases) {
        const auto screen = app::drawing::PatternScreen::create(player.stage.root, level, type, false);
        EXPECT_EQ(player.patterns(), expected);
        // Without this the patterns of one case would still be found in the next.
        screen.c.remove();
    }
    app::drawing::PatternScreen::create(player.stage.root, 1, 4, true);
    EXPECT_EQ(player.find("rect").color, app::_myColors.grisAlphaClaro);
}

} // namespace
} // namespace tests
