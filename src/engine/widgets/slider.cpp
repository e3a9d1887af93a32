/*
 * Turns the finger's position into a whole number and draws that number as a handle on a partly
 * filled track. `handleTouch` works out the value, and `setValue` stores it and places the parts.
 * The constructor calls `setValue` last, because it needs both the handle and the filled part.
 */
#include "engine/widgets/slider.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double handleRadius = 24;
constexpr double handleBorder = 6;
constexpr double trackHeight = 14;

} // namespace

Slider::Slider(Stage& stage, double length, int value, Colors colors) : Group(stage), length_(length)
{
    const Point start{0, handleRadius};
    add<Rectangle>(Size{length, trackHeight}, colors.empty, trackHeight / 2).place({start, anchors::left});
    add<Circle>(trackHeight / 2, colors.filled).place({start, anchors::left});
    // One unit wide, so that its horizontal scale is its width in units.
    filledPart_ = &add<Rectangle>(Size{1, trackHeight}, colors.filled);
    filledPart_->place({trackHeight / 2, handleRadius, anchors::left});

    auto& handle = add<Circle>(handleRadius - handleBorder / 2, white);
    handle.setStroke(colors.filled, handleBorder);
    handle.y = handleRadius;
    handle_ = &handle;
    setValue(value);
}

Size Slider::size() const
{
    return {length_, 2 * handleRadius};
}

bool Slider::handleTouch(const Touch& touch)
{
    if (touch.phase == TouchPhase::began)
        takeFocus();
    if (!hasFocus() || touch.isOver())
        return true;

    // The handle's centre stays one radius inside either end, so the length must be more than 48.
    // At a length of 248, a touch at 74 gives (74 - 24) / 200 = 0.25 and the value 25; beyond the
    // ends it is 0 or 100.
    const double way = (toLocal(touch.at).x - handleRadius) / (length_ - 2 * handleRadius);
    const int value = static_cast<int>(std::lround(std::clamp(way, 0.0, 1.0) * maximum));
    if (value != value_) {
        setValue(value);
        if (onChange)
            onChange(value);
    }
    return true;
}

void Slider::setValue(int value)
{
    value_ = value;
    handle_->x = std::lerp(handleRadius, length_ - handleRadius, static_cast<double>(value) / maximum);
    filledPart_->xScale = handle_->x - filledPart_->x;
}

} // namespace engine
