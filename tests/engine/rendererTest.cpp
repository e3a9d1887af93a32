/*
 * Checks the renderer through the pixels of a Player's screen and through what paint reports as
 * painted. Frames normally repaint just what has changed, so the tests look for areas painted
 * needlessly or left stale. The last test measures how text is scaled down to its box.
 */
#include "player.hpp"

#include "app/lib/ui.hpp"

namespace tests {
namespace {

TEST(Renderer, PaintsNothingWhileNothingChanges)
{
    Player player(scenes::count);
    EXPECT_THAT(player.paint(), Not(IsEmpty()));
    player.wait(1000);
    EXPECT_THAT(player.paint(), IsEmpty());
}

TEST(Renderer, FramesPaintedInPartsAddUpToOnePaintedWhole)
{
    // A second screen size makes the scene cover other pixels, which tests the edges of the
    // repainted parts as well.
    for (const Options& screen : {Options{}, Options{.width = 1920, .height = 1080}}) {
        Player player(scenes::count, screen);
        const auto watch = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                // Painting before each step makes every frame build on the one before, so a stale
                // area stays until the comparison.
                player.paint();
                player.stage.step();
            }
        };
        player.tap("1-2");
        watch(40);
        player.tap("1-1");
        watch(70);
        player.app._toast.create("hello", 100);
        watch(20);

        const engine::Surface& inParts = player.shot();
        const auto whole = engine::Surface::create(inParts.size(), true);
        // A fresh renderer knows no earlier frame and therefore paints everything.
        engine::Renderer(player.stage).paint(whole);
        EXPECT_TRUE(whole.toPng() == inParts.toPng()) << screen.width;
    }
}

TEST(Renderer, RepaintsWhenOnlyTheOrderChanges)
{
    Player player(scenes::count);
    auto& red = app::addRect(player.stage.root, {50, 50}, {1, 0, 0}, {100, 100});
    app::addRect(player.stage.root, {50, 50}, {0, 0, 1}, {100, 100});
    // Both squares cover the same place, and the one added later lies on top. This look also
    // paints the frame, so that toFront is the one change before the next.
    EXPECT_EQ(player.pixelAt({100, 100}), 0x0000ffU);
    red.toFront();
    EXPECT_EQ(player.pixelAt({100, 100}), 0xff0000U);
}

TEST(Text, ShrinksToFitItsBox)
{
    Player player;
    const std::string words = "one two three four five six seven eight nine ten";
    const auto& line = app::addText(player.stage.root, words, {.size = 80}, {1000, 100});
    // The lower bounds here and below catch text that shrinks further than it must.
    EXPECT_THAT(line.size().width, AllOf(Gt(300), Le(400)));
    const auto& box =
        app::addText(player.stage.root, words, {.size = 80, .width = 200, .maxHeight = 100}, {0, 0});
    EXPECT_THAT(box.size().height, AllOf(Gt(60), Le(100)));
}

} // namespace
} // namespace tests
