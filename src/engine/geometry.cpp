/*
 * Calculates with points, rectangles and transforms as plain values. Rectangles are combined by
 * their edges, which fromEdges() turns back into a corner and a size. inverted() builds on the
 * composition of two transforms.
 */
#include "engine/geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Rect fromEdges(double left, double top, double right, double bottom)
{
    return {left, top, right - left, bottom - top};
}

} // namespace

double Point::length() const
{
    return std::hypot(x, y);
}

bool Rect::contains(Point point) const
{
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
}

bool Rect::contains(const Rect& other) const
{
    return contains(Point{other.x, other.y}) && contains(Point{other.right(), other.bottom()});
}

Rect Rect::intersected(const Rect& other) const
{
    const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y),
                                  std::min(right(), other.right()), std::min(bottom(), other.bottom()));
    // Rectangles that lie apart would give a negative size; they and those that only touch give
    // Rect{}.
    return common.isEmpty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const
{
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rect Rect::rounded() const
{
    // Halves go up, also below zero: -0.5 becomes 0. Rectangles that share an edge still share it
    // afterwards.
    const auto nearest = [](double value) { return std::floor(value + 0.5); };
    return fromEdges(nearest(x), nearest(y), nearest(right()), nearest(bottom()));
}

Transform Transform::operator*(const Transform& inner) const
{
    const Point origin = apply({inner.x0, inner.y0});
    return {xx * inner.xx + xy * inner.yx,
            yx * inner.xx + yy * inner.yx,
            xx * inner.xy + xy * inner.yy,
            yx * inner.xy + yy * inner.yy,
            origin.x,
            origin.y};
}

Rect Transform::boundsOf(const Rect& rect) const
{
    // The middle maps to the middle, and the absolute values add up the reach of both sides: a
    // quarter turn makes 100 by 20 into 20 by 100.
    const Point middle = apply(rect.center());
    const double width = std::abs(xx * rect.width) + std::abs(xy * rect.height);
    const double height = std::abs(yx * rect.width) + std::abs(yy * rect.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

bool Transform::isInvertible() const
{
    return std::abs(xx * yy - xy * yx) > 1e-6;
}

// A determinant of zero would be divided by here; isInvertible() tells beforehand.
Transform Transform::inverted() const
{
    const double determinant = xx * yy - xy * yx;
    const Transform linear{yy / determinant, -yx / determinant, -xy / determinant, xx / determinant};
    // The offset is taken off before the scale is undone: with scale 2 and offset 10, 20 goes back
    // to 5.
    return linear * Transform{.x0 = -x0, .y0 = -y0};
}

} // namespace engine
