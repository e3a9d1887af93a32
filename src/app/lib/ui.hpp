#pragma once

#include "app/lib/layout.hpp"
#include "app/lib/myColors.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"
#include "engine/pictures/sheet.hpp"
#include "engine/widgets/scroller.hpp"

namespace app {

using engine::Action;
using engine::Button;
using engine::Group;
using engine::Handle;
using engine::Image;
using engine::Picture;
using engine::Scroller;
using engine::Sheet;
using engine::Sprite;
using engine::Task;
using engine::Text;
using engine::TextStyle;
using engine::Touch;
using engine::TouchPhase;
namespace easing = engine::easing;

// Each of these makes an object on top of the others in `parent`.

Image& addImage(Group& parent, Picture picture, Place place);
Image& addImage(Group& parent, const std::string& path, Place place);
/// Centred, and grown where it would not cover the content area.
Image& addBackground(Group& parent, const std::string& path);
/// Centred across the screen, and widened where it would not reach both edges.
Image& addBanner(Group& parent, Picture picture, Place place);
/// One colour over the whole content area.
engine::Rectangle& addBackdrop(Group& parent, Color color);
engine::Rectangle& addRect(Group& parent, Size size, Color color, Place place, double cornerRadius = 0);
/// Stopped, on the frames `name` + "Frame01" and "Frame02".
Sprite& addBlinkingOwl(Group& parent, const Sheet& sheet, const std::string& name, double cycleTime,
                       Place place);

/// Unless its style bounds its width, it shrinks to stay on the screen from where it stands now.
Text& addText(Group& parent, std::string text, TextStyle style, Place place);

Button& addButton(Group& parent, const Picture& picture, Place place, Action onRelease);
Button& addButton(Group& parent, const Picture& normal, const Picture& pressed, Place place,
                  Action onRelease);
Scroller& addScroller(Group& parent, const Rect& area, engine::Axis axis);

/// A handler for `onTouch` that takes every phase and acts when a touch ends on the object.
std::function<bool(const Touch&)> whenTouchEnds(Action action);

/// 1 for a swipe to the left by more than an eighth of the screen, -1 for one to the right, else 0.
int swipeDirection(double xStart, double x, double screenWidth);

} // namespace app
