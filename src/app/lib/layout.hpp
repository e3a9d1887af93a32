#pragma once

#include "engine/geometry.hpp"

namespace app {

using engine::Color;
using engine::Place;
using engine::Point;
using engine::Rect;
using engine::Size;
namespace anchors = engine::anchors;

/// The anchors of the 1200 by 800 layout box around the content centre.
struct ReferencePoints {
    Point TopLeft, TopCenter, TopRight;
    Point CenterLeft, CenterCenter, CenterRight;
    Point BottomLeft, BottomCenter, BottomRight;
};

/// The content area, and places in it.
struct Layout {
    explicit Layout(Size content)
        : W(content.width),
          H(content.height),
          _centerX(W / 2),
          _centerY(H / 2),
          _referencePoint{center(-600, -400), center(0, -400),   center(600, -400), center(-600, 0), center(),
                          center(600, 0),     center(-600, 400), center(0, 400),    center(600, 400)}
    {
    }

    const double W;
    const double H;
    const double _centerX;
    const double _centerY;
    const ReferencePoints _referencePoint;

    Point center(double dx = 0, double dy = 0) const { return {_centerX + dx, _centerY + dy}; }

    // These put an object's own edge or corner at the given distances from the screen's.
    Place top(double dy) const { return {_centerX, dy, anchors::top}; }
    static Place topLeft(double dx, double dy) { return {dx, dy, anchors::topLeft}; }
    Place topRight(double dx, double dy) const { return {W - dx, dy, anchors::topRight}; }
    Place bottomLeft(double dx, double dy) const { return {dx, H - dy, anchors::bottomLeft}; }
    Place bottomRight(double dx, double dy) const { return {W - dx, H - dy, anchors::bottomRight}; }
};

} // namespace app
