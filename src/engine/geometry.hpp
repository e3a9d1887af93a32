#pragma once

namespace engine {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
    Point center() const { return {width / 2, height / 2}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect of(Size size) { return {0, 0, size.width, size.height}; }
    bool operator==(const Rect&) const = default;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const;
    bool contains(const Rect& other) const;

    Rect grown(double margin) const
    {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    Rect intersected(const Rect& other) const;
    /// The smallest rectangle around both; an empty one does not count.
    Rect united(const Rect& other) const;
    /// Each edge moved to the nearest whole number.
    Rect rounded() const;
};

/// Points of an object, as fractions of its size.
namespace anchors {
inline constexpr Point topLeft{0, 0};
inline constexpr Point top{0.5, 0};
inline constexpr Point topRight{1, 0};
inline constexpr Point left{0, 0.5};
inline constexpr Point center{0.5, 0.5};
inline constexpr Point right{1, 0.5};
inline constexpr Point bottomLeft{0, 1};
inline constexpr Point bottom{0.5, 1};
inline constexpr Point bottomRight{1, 1};
} // namespace anchors

/// Where an object goes, and which of its points goes there.
struct Place {
    Place(Point point, Point objectAnchor = anchors::center) : at(point), anchor(objectAnchor) {}
    Place(double x, double y, Point objectAnchor = anchors::center) : Place({x, y}, objectAnchor) {}

    Point at;
    Point anchor;
};

/// Maps (x, y) to (xx x + xy y + x0, yx x + yy y + y0).
struct Transform {
    double xx = 1;
    double yx = 0;
    double xy = 0;
    double yy = 1;
    double x0 = 0;
    double y0 = 0;

    bool operator==(const Transform&) const = default;
    /// `inner` is applied first.
    Transform operator*(const Transform& inner) const;
    Point apply(Point point) const
    {
        return {xx * point.x + xy * point.y + x0, yx * point.x + yy * point.y + y0};
    }
    Rect boundsOf(const Rect& rect) const;

    bool isInvertible() const;
    Transform inverted() const;
    /// Neither turned nor mirrored.
    bool isUpright() const { return xy == 0 && yx == 0 && xx > 0 && yy > 0; }
};

struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool operator==(const Color&) const = default;
    constexpr Color withAlpha(double opacity) const { return {red, green, blue, opacity}; }
};

constexpr Color rgb(int red, int green, int blue, double alpha = 1)
{
    return {red / 255.0, green / 255.0, blue / 255.0, alpha};
}

inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};

} // namespace engine
