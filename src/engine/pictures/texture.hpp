#pragma once

#include "device/log.hpp"
#include "engine/pictures/surface.hpp"

#include <optional>
#include <vector>

namespace engine {

/// An image file, decoded when first needed, with the scaled and tinted cut-outs that were made of it.
class Texture {
public:
    /// `baseSize` is the image's size in content units, whichever resolution the file has.
    Texture(std::filesystem::path file, Size baseSize, device::Log& log);
    /// Over pixels that are decoded already, one to the unit. It must not be unloaded.
    Texture(Surface pixels, device::Log& log);

    /// The pixels of an area given in content units: as many as `pixels` says, or as the file has.
    Surface cutOut(const Rect& area, Color tint, std::optional<Size> pixels = {});
    double alphaAt(Point point);
    bool isOpaque() { return decoded().isOpaque(); }
    Size baseSize() const { return baseSize_; }

    std::size_t bytes() const;
    void unload();

private:
    struct Copy {
        Rect area;
        Color tint;
        Surface surface;
    };

    const Surface& decoded();
    Transform toFilePixels();

    std::filesystem::path file_;
    Size baseSize_;
    device::Log& log_;
    Surface decoded_;
    /// The most recently used comes last.
    std::vector<Copy> copies_;
};

} // namespace engine
