#pragma once

#include "engine/display/node.hpp"

namespace engine {

/// Strokes of one round pen, on a sheet of a given size. They are kept as pixels too, so a frame costs the
/// same however many there are.
class Ink : public Node {
public:
    /// The pen's way from one point to the next; the dot that begins a stroke has the same point twice.
    struct Mark {
        Point from;
        Point to;
    };

    Ink(Stage& stage, Size size, double penWidth, Color color);

    void beginStroke(Point at) { add({at, at}); }
    /// Continues the last stroke. Returns false, and draws nothing, if the pen is there already.
    bool extendStroke(Point to);

    const std::vector<Mark>& marks() const { return marks_; }
    double penWidth() const { return penWidth_; }
    Color color() const { return color_; }

    Size size() const override { return size_; }
    Rect inkArea() const override { return marks_.empty() ? Rect{} : Rect::of(size_); }
    Rect changedAreaSince(std::uint64_t revision) const override;
    void paint(cairo_t* context, const Brush& brush) const override;

private:
    /// How much of each pixel the first `markCount` marks cover, at `scale` pixels to the unit.
    struct Coverage {
        double scale = 0;
        int width = 0;
        int height = 0;
        int stride = 0;
        std::vector<unsigned char> pixels;
        std::size_t markCount = 0;
    };

    void add(const Mark& mark);
    Rect boundsOf(const Mark& mark) const;
    void updateCoverage(double scale) const;
    void cover(const Mark& mark) const;

    Size size_;
    double penWidth_;
    Color color_;
    std::vector<Mark> marks_;
    mutable Coverage coverage_;
};

} // namespace engine
