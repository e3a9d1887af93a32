#pragma once

#include "engine/geometry.hpp"

#include <memory>
#include <string>

namespace engine {

class Texture;

/// A frame of a sheet or a whole image file. All measures are in content units.
struct Picture {
    /// The frame's name or the file's path.
    std::string name;
    bool isFrame = false;
    /// Null if the picture is missing; then it shows nothing.
    std::shared_ptr<Texture> texture;
    /// The stored rectangle in the texture.
    Rect source;
    /// Where that stands in the untrimmed picture.
    Point offset;
    Size size{1, 1};

    Rect inkArea() const { return {offset.x, offset.y, source.width, source.height}; }
    /// From 0 to 1, at a point of the untrimmed picture.
    double alphaAt(Point point) const;
};

} // namespace engine
