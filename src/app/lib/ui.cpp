/*
 * Creates display objects for the scenes: the add functions put a node into the parent, position
 * it through placed() and return a reference, while the parent keeps the node. Backgrounds and
 * banners are scaled against the stage's content area, and texts without a bound get one from
 * roomAt(). Two helpers interpret touches, for handlers that act at the end of one and for swipes.
 */
#include "app/lib/ui.hpp"

#include "engine/stage.hpp"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr double textMargin = 15;

template <class T>
T& placed(T& node, const Place& place)
{
    node.place(place);
    return node;
}

/// How wide an object can be at a place before one of its ends leaves the screen.
double roomAt(const Group& parent, const Place& place)
{
    // Both values are counted between the margins. On a screen 1000 wide, a place at 115 with its
    // anchor in the middle gives 970 and 100, so the room is the smaller of 200 and 1740.
    const double width = parent.stage().contentSize.width - 2 * textMargin;
    const double left = parent.toScreen().apply(place.at).x - textMargin;
    // A place outside the margins, such as a tile not yet scrolled into sight, gets the whole
    // width, as its distances give no usable bound.
    if (left <= 0 || left >= width)
        return width;
    // An anchor at 0 or 1 has no extent on one side, and skipping that side avoids a division by
    // zero.
    return std::min(place.anchor.x > 0 ? left / place.anchor.x : width,
                    place.anchor.x < 1 ? (width - left) / (1 - place.anchor.x) : width);
}

} // namespace

Image& addImage(Group& parent, Picture picture, Place place)
{
    return placed(parent.add<Image>(std::move(picture)), place);
}

Image& addImage(Group& parent, const std::string& path, Place place)
{
    return addImage(parent, parent.stage().library.image(path), place);
}

Image& addBackground(Group& parent, const std::string& path)
{
    const Size screen = parent.stage().contentSize;
    Image& image = addImage(parent, path, screen.center());
    // One factor for both axes keeps the proportions, and 1.0 prevents shrinking: a 1024 by 768
    // image on a 1280 by 720 screen grows by 1.25.
    image.setScale(std::max({1.0, screen.width / image.size().width, screen.height / image.size().height}));
    return image;
}

Image& addBanner(Group& parent, Picture picture, Place place)
{
    Image& image = addImage(parent, std::move(picture), place);
    image.xScale = std::max(1.0, parent.stage().contentSize.width / image.size().width);
    return image;
}

engine::Rectangle& addBackdrop(Group& parent, Color color)
{
    const Size screen = parent.stage().contentSize;
    return addRect(parent, screen, color, screen.center());
}

engine::Rectangle& addRect(Group& parent, Size size, Color color, Place place, double cornerRadius)
{
    return placed(parent.add<engine::Rectangle>(size, color, cornerRadius), place);
}

Sprite& addBlinkingOwl(Group& parent, const Sheet& sheet, const std::string& name, double cycleTime,
                       Place place)
{
    return placed(
        parent.add<Sprite>(std::vector{sheet[name + "Frame01"], sheet[name + "Frame02"]}, cycleTime), place);
}

Text& addText(Group& parent, std::string text, TextStyle style, Place place)
{
    if (style.width == 0 && style.maxWidth == 0)
        style.maxWidth = roomAt(parent, place);
    return placed(parent.add<Text>(std::move(text), std::move(style)), place);
}

Button& addButton(Group& parent, const Picture& picture, Place place, Action onRelease)
{
    return addButton(parent, picture, picture, place, std::move(onRelease));
}

Button& addButton(Group& parent, const Picture& normal, const Picture& pressed, Place place, Action onRelease)
{
    Button& button = parent.add<engine::ImageButton>(normal, pressed);
    button.onRelease = std::move(onRelease);
    return placed(button, place);
}

Scroller& addScroller(Group& parent, const Rect& area, engine::Axis axis)
{
    return placed(parent.add<Scroller>(Size{area.width, area.height}, axis), area.center());
}

std::function<bool(const Touch&)> whenTouchEnds(Action action)
{
    return [action = std::move(action)](const Touch& touch) {
        if (touch.phase == TouchPhase::ended)
            action();
        return true;
    };
}

int swipeDirection(double xStart, double x, double screenWidth)
{
    // Exactly an eighth is still no swipe: at a width of 1280, moving from 800 to 640 gives 0 and
    // to 600 gives 1.
    if (std::abs(x - xStart) <= screenWidth / 8)
        return 0;
    return x < xStart ? 1 : -1;
}

} // namespace app
