/*
 * A button takes the focus when a touch begins on it, and from then on its pressed state follows
 * whether the finger is near enough. The subclasses only change the looks or hook into `onPress`.
 */
#include "engine/widgets/button.hpp"

#include <utility>

namespace engine {
namespace {

/// A small child's finger rolls a little as it lifts.
constexpr double slack = 12;

} // namespace

bool Button::handleTouch(const Touch& touch)
{
    if (touch.phase == TouchPhase::began && enabled)
        takeFocus();
    if (!hasFocus())
        return true;

    // This runs `onTouch`, which may give the focus away, as a scroller's tile does. The focus is
    // therefore checked again below, and a button that lost it stops being pressed without an
    // `onRelease`.
    Group::handleTouch(touch);
    const bool isOnIt = enabled && hasFocus() && Rect::of(size_).grown(slack).contains(toLocal(touch.at));
    setPressed(isOnIt && !touch.isOver());
    if (touch.phase == TouchPhase::began && onPress)
        onPress();
    if (touch.phase == TouchPhase::ended && isOnIt && onRelease)
        onRelease();
    return true;
}

void Button::setPressed(bool pressed)
{
    if (std::exchange(pressed_, pressed) == pressed)
        return;
    showPressed(pressed);
    if (onPressedChanged)
        onPressedChanged(pressed);
}

ImageButton::ImageButton(Stage& stage, const Picture& normal, Picture pressed)
    : Button(stage, normal.size), normal_(normal), pressed_(std::move(pressed)), face_(add<Image>(normal))
{
    face_.moveTo(normal.size.center());
}

Checkbox::Checkbox(Stage& stage, Size size, Picture off, Picture on)
    : Button(stage, size), off_(std::move(off)), on_(std::move(on)), face_(add<Image>(off_))
{
    face_.moveTo(size.center());
    // Gives the face its scale as well, since `setOn` fits each picture to the size of the box.
    setOn(false);
    onPress = [this] {
        setOn(!isOn_);
        if (onToggle)
            onToggle(isOn_);
    };
}

void Checkbox::setOn(bool on)
{
    isOn_ = on;
    face_.setPicture(on ? on_ : off_);
    face_.scaleTo(size());
}

} // namespace engine
