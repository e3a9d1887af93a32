/*
 * Turns a list of items into positioned elements, then draws them on a scroller's strip.
 * getScrollElements() works out places, links and texts without drawing; addItemsToScrollView()
 * draws the result and hands back the x positions; moveToClosestX() then turns a swipe into a
 * 1-based card number.
 */
#include "app/scroll/myScroll.hpp"

#include <algorithm>

namespace app::myScroll {
namespace {

void addElement(Group& strip, const Element& element, const Sheet& sheet)
{
    const Point at{element.x, element.y};
    // Returns before the link is looked at, so an element without a picture cannot be tapped.
    if (element.image.empty()) {
        addRect(strip, {element.width, element.height}, _myColors.verdeClaro, at);
        return;
    }
    Image& picture = addImage(strip, sheet[element.image], at);
    if (!element.link.empty())
        picture.onTouch = whenTouchEnds([&scenes = strip.stage().scenes, link = element.link] {
            // The link is captured by copy, because the elements may be gone by the time of the
            // tap.
            scenes.enter(link, {{{"currentLevel", 1}}});
        });
}

} // namespace

std::vector<Element> getScrollElements(const App& app, std::span<const Item> items, const Row& row)
{
    // With W = 1000, spread = 200 and gap = 50 the pitch is 100 + 50 + 500 = 650, which puts the
    // centres at 500, 1150 and 1800.
    const double pitch = row.spread / 2 + row.gap + app.W / 2;
    std::vector<Element> elements;
    for (const Item& item : items)
        elements.push_back({.id = item.id,
                            .image = item.image,
                            .x = app.W / 2 + pitch * static_cast<double>(elements.size()),
                            .y = row.y,
                            .link = item.route,
                            .width = row.gap,
                            .height = row.height,
                            .text = item.words.empty() ? "" : app.text(item.words, item.id)});
    return elements;
}

std::vector<double> addItemsToScrollView(Scroller& scroller, std::span<const Element> elements,
                                         const Sheet& sheet)
{
    std::vector<double> positions;
    for (const Element& element : elements) {
        addElement(scroller.content(), element, sheet);
        positions.push_back(element.x);
    }
    return positions;
}

int moveToClosestX(const Layout& layout, double xStart, double x, int index, int count)
{
    const int next = index + swipeDirection(xStart, x, layout.W);
    // Of 3 cards, a step on from 3 gives 4 and so 0, while a step back from 1 gives 0 and is held
    // at 1.
    return next > count ? 0 : std::max(next, 1);
}

} // namespace app::myScroll
