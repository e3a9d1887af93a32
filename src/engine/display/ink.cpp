/*
 * Keeps pen strokes as a list of marks and as a mask of pixel coverage, and paints the pen's
 * colour through that mask. A new mark only joins the list and raises the revision; the next paint
 * adds the marks that the mask still lacks. The mask fits one scale, so another scale starts it
 * afresh from the first mark.
 */
#include "engine/display/ink.hpp"

#include <algorithm>
#include <cairo.h>
#include <cmath>

namespace engine {
namespace {

double dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

double distanceToSegment(Point point, Point from, Point to)
{
    const Point way = to - from;
    // A dot has no length, and would divide 0 by 0. The clamp stops at the ends, which makes them
    // round.
    const double along = from == to ? 0 : std::clamp(dot(point - from, way) / dot(way, way), 0.0, 1.0);
    const Point offset = point - from - way * along;
    return std::sqrt(dot(offset, offset));
}

} // namespace

Ink::Ink(Stage& stage, Size size, double penWidth, Color color)
    : Node(stage), size_(size), penWidth_(penWidth), color_(color)
{
    anchor = anchors::topLeft;
}

bool Ink::extendStroke(Point to)
{
    if (marks_.empty() || marks_.back().to == to)
        return false;
    add({marks_.back().to, to});
    return true;
}

void Ink::add(const Mark& mark)
{
    marks_.push_back(mark);
    changed();
}

Rect Ink::changedAreaSince(std::uint64_t revision) const
{
    // Each mark is one revision.
    Rect area;
    // With 5 marks, revision 3 leaves the last two. This holds only while nothing but `add` calls
    // `changed`.
    for (const Mark& mark : std::span(marks_).subspan(revision))
        area = area.united(boundsOf(mark));
    return area;
}

Rect Ink::boundsOf(const Mark& mark) const
{
    const auto [from, to] = mark;
    return Rect{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                std::abs(to.y - from.y)}
        .grown(penWidth_ / 2);
}

void Ink::paint(cairo_t* context, const Brush& brush) const
{
    const Transform& toPixels = brush.toPixels;
    // The length of one unit in pixels at any angle: turned by 90 degrees at scale 2, `xx` is 0
    // and `yx` is 2.
    updateCoverage(std::hypot(toPixels.xx, toPixels.yx));
    if (toPixels.isUpright() && toPixels.xx == toPixels.yy) {
        // On whole pixels the mask needs no filtering.
        cairo_identity_matrix(context);
        cairo_translate(context, std::round(toPixels.x0), std::round(toPixels.y0));
    } else {
        cairo_scale(context, 1 / coverage_.scale, 1 / coverage_.scale);
    }
    // Cairo borrows the vector's memory, so the surface must go before the vector is replaced.
    cairo_surface_t* mask = cairo_image_surface_create_for_data(
        coverage_.pixels.data(), CAIRO_FORMAT_A8, coverage_.width, coverage_.height, coverage_.stride);
    brush.setColor(context, color_);
    cairo_mask_surface(context, mask, 0, 0);
    cairo_surface_destroy(mask);
}

void Ink::updateCoverage(double scale) const
{
    if (coverage_.scale != scale) {
        const int width = static_cast<int>(std::ceil(size_.width * scale));
        const int height = static_cast<int>(std::ceil(size_.height * scale));
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
        // `markCount` is 0 again, so the loop below covers every mark anew.
        coverage_ = {scale, width, height, stride, std::vector<unsigned char>(std::size_t(stride) * height)};
    }
    while (coverage_.markCount < marks_.size())
        cover(marks_[coverage_.markCount++]);
}

void Ink::cover(const Mark& mark) const
{
    const double scale = coverage_.scale;
    const Point from = mark.from * scale;
    const Point to = mark.to * scale;
    // Half a pixel more than the pen's radius, so coverage falls from full to none over one pixel.
    // With pen 4 at scale 1 the reach is 2.5, and a pixel centre 2 away gets 0.5, stored as 127.
    const double reach = penWidth_ / 2 * scale + 0.5;
    const Rect area = Transform{.xx = scale, .yy = scale}
                          .boundsOf(boundsOf(mark))
                          .grown(1)
                          .rounded()
                          .intersected({0, 0, double(coverage_.width), double(coverage_.height)});

    for (int row = static_cast<int>(area.y); row < area.bottom(); ++row) {
        for (int column = static_cast<int>(area.x); column < area.right(); ++column) {
            const double share = reach - distanceToSegment({column + 0.5, row + 0.5}, from, to);
            // The larger share, not the sum: a slow finger would otherwise fill in the smoothed edge.
            auto& pixel = coverage_.pixels[std::size_t(row) * coverage_.stride + column];
            pixel = std::max(pixel, static_cast<unsigned char>(255 * std::clamp(share, 0.0, 1.0)));
        }
    }
}

} // namespace engine
