/*
 * Turns a tree of nodes into a flat list for one frame, tells how an item differs from its earlier
 * self, and paints items with Cairo. A parent comes before its children, so list order is painting
 * order, and each item carries its full transform, alpha and clip. Items hold bare node pointers,
 * so they may be painted only while those nodes live.
 */
#include "engine/display/displayList.hpp"

#include "engine/pictures/surface.hpp"

#include <algorithm>
#include <cairo.h>

namespace engine {
namespace {

/// Covers smoothed edges and the rounding of a picture's place and size.
constexpr double fringe = 2;
constexpr Rect everywhere{-1e5, -1e5, 2e5, 2e5};

Rect pixelsOf(const Rect& ink, const Brush& brush, const Rect& clip)
{
    return brush.toPixels.boundsOf(ink).grown(fringe).rounded().intersected(clip);
}

void append(const Node& node, const Brush& parent, Rect clip, std::vector<DisplayItem>& items)
{
    if (!node.isAlive() || !node.visible)
        return;
    const Brush brush{parent.toPixels * node.toParent(), parent.alpha * std::min(node.alpha, 1.0)};
    if (brush.alpha <= 0 || !brush.toPixels.isInvertible())
        return;

    if (const Rect ink = node.inkArea(); !ink.isEmpty())
        items.push_back({&node, node.id(), node.revision(), brush, clip, pixelsOf(ink, brush, clip)});
    // Narrowed after the node's own item is stored, and in this call's copy, so neither its own
    // ink nor its siblings are cut.
    if (node.clipsChildren())
        clip = clip.intersected(brush.toPixels.boundsOf(Rect::of(node.size())).rounded());
    for (const auto& child : node.children())
        append(*child, brush, clip, items);
}

} // namespace

std::vector<DisplayItem> flatten(const Node& root, const Transform& parentToPixels, const Rect& clip)
{
    std::vector<DisplayItem> items;
    append(root, {parentToPixels}, clip, items);
    return items;
}

std::optional<Rect> changeInPlace(const DisplayItem& before, const DisplayItem& item)
{
    // `isSteady` is part of the brush, so an item that has just stopped turning is painted whole
    // once more.
    if (item.brush != before.brush || item.clip != before.clip || item.area != before.area)
        return std::nullopt;
    if (item.revision == before.revision)
        return Rect{};
    return pixelsOf(item.node->changedAreaSince(before.revision), item.brush, item.clip);
}

void paintItem(cairo_t* context, const DisplayItem& item)
{
    cairo_save(context);
    // The area is in pixels, so it must be clipped before the node's matrix is set.
    cairo_rectangle(context, item.area.x, item.area.y, item.area.width, item.area.height);
    cairo_clip(context);
    const auto [xx, yx, xy, yy, x0, y0] = item.brush.toPixels;
    const cairo_matrix_t matrix{xx, yx, xy, yy, x0, y0};
    cairo_set_matrix(context, &matrix);
    item.node->paint(context, item.brush);
    cairo_restore(context);
}

std::string snapshotPng(const Node& node, double scale)
{
    const Transform scaling{.xx = scale, .yy = scale};
    Rect bounds;
    for (const auto& item : flatten(node, scaling, everywhere))
        bounds = bounds.united(item.area);

    const Surface surface = Surface::create({std::max(bounds.width, 1.0), std::max(bounds.height, 1.0)});
    // The right-hand factor acts first: scale, then shift. Bounds that begin at -40 are shifted by
    // 40, to pixel 0.
    const Transform toSurface = Transform{.x0 = -bounds.x, .y0 = -bounds.y} * scaling;
    for (const auto& item : flatten(node, toSurface, Rect::of(surface.size())))
        paintItem(surface.context().get(), item);
    return surface.toPng();
}

} // namespace engine
