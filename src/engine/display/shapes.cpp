/*
 * Draws filled, optionally bordered outlines with Cairo. The path is either a rectangle snapped to
 * whole pixels or four joined arcs, and is gone when paint() returns. A line is a thin rectangle
 * turned into place.
 */
#include "engine/display/shapes.hpp"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <numbers>

namespace engine {

using std::numbers::pi;

// The radius is at most half the shorter side: 100 by 40 limits a radius of 30 to 20.
Shape::Shape(Stage& stage, Size size, double cornerRadius, Color fill)
    : Node(stage),
      size_(size),
      cornerRadius_(std::min({cornerRadius, size.width / 2, size.height / 2})),
      fill_(fill)
{
}

void Shape::setFill(Color color)
{
    fill_ = color;
    changed();
}

void Shape::setStroke(Color color, double width)
{
    stroke_ = color;
    strokeWidth_ = width;
    changed();
}

void Shape::paint(cairo_t* context, const Brush& brush) const
{
    if (isPlain() && brush.toPixels.isUpright()) {
        // Whole pixels fill many times faster, and leave no pale edge round the screen.
        const Rect area = brush.toPixels.boundsOf(inkArea()).rounded();
        // The area is in pixels already, so no other matrix may apply; it stays reset on return.
        cairo_identity_matrix(context);
        cairo_rectangle(context, area.x, area.y, area.width, area.height);
    } else {
        traceOutline(context);
    }
    brush.setColor(context, fill_);
    cairo_fill_preserve(context);
    if (strokeWidth_ > 0) {
        brush.setColor(context, stroke_);
        cairo_set_line_width(context, strokeWidth_);
        cairo_stroke(context);
    }
    // Without a border the path is still there, and would join the next outline.
    cairo_new_path(context);
}

void Shape::traceOutline(cairo_t* context) const
{
    const double radius = cornerRadius_;
    // The corners of this rectangle are the arcs' centres; cairo_arc adds the straight sides
    // itself.
    const Rect inner = Rect::of(size_).grown(-radius);
    cairo_arc(context, inner.right(), inner.y, radius, -pi / 2, 0);
    cairo_arc(context, inner.right(), inner.bottom(), radius, 0, pi / 2);
    cairo_arc(context, inner.x, inner.bottom(), radius, pi / 2, pi);
    cairo_arc(context, inner.x, inner.y, radius, pi, 3 * pi / 2);
    cairo_close_path(context);
}

Line::Line(Stage& stage, Point from, Point to, double width, Color color)
    : Shape(stage, {(to - from).length(), width}, 0, color)
{
    // From (0, 0) to (30, 40) the line is 50 long, centred on (15, 20) and turned by about 53
    // degrees.
    moveTo((from + to) * 0.5);
    rotation = std::atan2(to.y - from.y, to.x - from.x) * 180 / pi;
}

} // namespace engine
