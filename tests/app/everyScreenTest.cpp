/*
 * Visits every scene of the stage and inspects what the player sees there. One test runs per
 * language and checks that texts have all their glyphs and fit the content area; the other runs on
 * two screen shapes and checks that the first picture covers that area.
 */
#include "player.hpp"

#include "driver/tour.hpp"

namespace tests {
namespace {

class EveryScreen : public TestWithParam<std::string> {};

TEST_P(EveryScreen, ShowsItsTextsWholeOnTheNarrowestContentArea)
{
    Player player({.language = GetParam()});
    const auto content = engine::Rect::of(player.stage.contentSize);
    for (const auto& screen : player.stage.scenes.names()) {
        driver::visit(player.app, screen);
        for (const Seen& seen : player.look()) {
            if (seen.kind != "text")
                continue;
            EXPECT_EQ(seen.missingGlyphs, 0) << screen << ": " << seen.name;
            EXPECT_LE(seen.size.width, content.width) << screen << ": " << seen.name;
            // A text that scrolls may reach beyond the area, since it can be brought into view.
            // The width check above still holds for it.
            EXPECT_TRUE(seen.scrolls || content.contains(seen.ink)) << screen << ": " << seen.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(In, EveryScreen, ValuesIn(everyLanguage()),
                         [](const auto& test) { return test.param; });

TEST(EveryScreenShape, IsCoveredByEveryScenesLowestPicture)
{
    // The two shapes have ratios of 1.25 and about 2.22.
    for (const Options& shape :
         {Options{.width = 640, .height = 512}, Options{.width = 800, .height = 360}}) {
        Player player(shape);
        for (const auto& screen : player.stage.scenes.names()) {
            driver::visit(player.app, screen);
            player.paint();
            // The first thing seen is taken as the lowest. The margin of 0.01 absorbs rounding in
            // its bounds.
            const engine::Rect lowest = player.look().at(0).bounds().grown(0.01);
            EXPECT_TRUE(lowest.contains(engine::Rect::of(player.stage.contentSize))) << screen;
        }
    }
}

} // namespace
} // namespace tests
