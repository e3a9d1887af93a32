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

    bool operator==(const DisplayItem&) const = default;
};

/// Every node that is neither hidden nor wholly transparent, from the bottom up.
std::vector<DisplayItem> flatten(const Node& root, const Transform& parentToPixels, const Rect& clip);

void paintItem(cairo_t* context, const DisplayItem& item);

/// The bytes of a PNG file that shows just the node, at `scale` pixels to the unit.
std::string snapshotPng(const Node& node, double scale);

} // namespace engine
