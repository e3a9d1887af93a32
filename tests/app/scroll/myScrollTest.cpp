#include "app/scroll/myScroll.hpp"

#include "player.hpp"

namespace tests {
namespace {

using namespace app::myScroll;

// The decks' own tests cover cards with a picture and no route.
TEST(Carousel, DrawsAnItemWithoutAPictureAsARectangleAndFollowsARoute)
{
    Player player(scenes::flashcardsMenu);
    const std::vector<Item> items{{.id = "dog", .image = "dog", .route = scenes::count}, {.id = "blank"}};
    const auto sheet = player.stage.library.sheet("flashcards/animals/sceneMenu_tp",
                                                  "img/flashcards/animals/tp_sceneMenu.png");
    auto& strip = app::addScroller(dynamic_cast<engine::Group&>(*player.stage.scenes.touchRoot()),
                                   {0, 0, 1200, 800}, engine::Axis::horizontal);

    const auto elements =
        getScrollElements(player.app, items, {.spread = 40, .gap = 200, .height = 90, .y = 300});
    EXPECT_THAT(addItemsToScrollView(strip, elements, sheet), ElementsAre(600, 1420));
    EXPECT_EQ(player.find("rect").size, (engine::Size{200, 90}));
    player.tap("dog");
    EXPECT_EQ(player.scene(), scenes::count);
}

} // namespace
} // namespace tests
