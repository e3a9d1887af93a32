/*
 * Shapes made of a size, a corner radius, a fill and an optional border. Shape does the painting
 * and the geometry; the derived types give it their measures and add a description.
 */
#pragma once

#include "engine/display/node.hpp"

namespace engine {

/// A filled outline with an optional border, which is centred on the outline.
class Shape : public Node {
public:
    Color fill() const { return fill_; }
    void setFill(Color color);
    double strokeWidth() const { return strokeWidth_; }
    void setStroke(Color color, double width);

    Size size() const override { return size_; }
    // Half the border lies outside the outline: a width of 4 adds 2 on every side.
    Rect inkArea() const override { return Rect::of(size_).grown(strokeWidth_ / 2); }
    void paint(cairo_t* context, const Brush& brush) const override;
    // Rounded corners show what is behind them, so such a shape does not count as opaque, whatever
    // its fill.
    bool isOpaque() const override { return isPlain() && fill_.alpha >= 1; }

protected:
    Shape(Stage& stage, Size size, double cornerRadius, Color fill);

private:
    // Decides both the opacity and the choice of the whole-pixel path in paint().
    bool isPlain() const { return cornerRadius_ == 0 && strokeWidth_ == 0; }
    void traceOutline(cairo_t* context) const;

    Size size_;
    double cornerRadius_;
    Color fill_;
    Color stroke_;
    double strokeWidth_ = 0;
};

class Rectangle : public Shape {
public:
    Rectangle(Stage& stage, Size size, Color fill, double cornerRadius = 0)
        : Shape(stage, size, cornerRadius, fill)
    {
    }

    Description describe() const override { return {"shape", "rect", fill()}; }
};

class Circle : public Shape {
public:
    // The radius is half of each side, so the limit on corner radii leaves it as it is.
    Circle(Stage& stage, double radius, Color fill) : Shape(stage, {2 * radius, 2 * radius}, radius, fill) {}

    Description describe() const override { return {"shape", "circle", fill()}; }
};

/// A straight line between two points of its parent.
class Line : public Shape {
public:
    Line(Stage& stage, Point from, Point to, double width, Color color);

    Description describe() const override { return {"shape", "line", fill()}; }
};

} // namespace engine
