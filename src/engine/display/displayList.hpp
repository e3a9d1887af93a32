#pragma once

#include "engine/display/node.hpp"

namespace engine {

/// One node as it stands in a frame. The node may be gone by the next frame; its id never returns.
struct DisplayItem {
    const Node* node;
    std::uint64_t id;
    std::uint64_t revision;
    Brush brush;
    Rect clip;
    /// The whole pixels that it may touch; empty if it lies outside the clip.
    Rect area;
};

/// Every node that is neither hidden nor wholly transparent, from the bottom up.
std::vector<DisplayItem> flatten(const Node& root, const Transform& parentToPixels, const Rect& clip);

/// The pixels to paint again if an item stands as it did before, and only what it shows may have changed.
std::optional<Rect> changeInPlace(const DisplayItem& before, const DisplayItem& item);

void paintItem(cairo_t* context, const DisplayItem& item);

/// The bytes of a PNG file that shows just the node, at `scale` pixels to the unit.
std::string snapshotPng(const Node& node, double scale);

} // namespace engine
