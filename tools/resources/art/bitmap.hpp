#pragma once

#include "files.hpp"

#include <cairo.h>
#include <cstdint>
#include <memory>

namespace resources {

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Premultiplied ARGB pixels, transparent at first.
class Bitmap {
public:
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool operator==(const Bitmap&) const = default;

    /// Draws into these pixels; it must not outlive them.
    Context context();

    Bitmap halved() const;
    Bitmap cropped(PixelRect area) const;
    void paste(const Bitmap& source, int x, int y);
    /// The smallest area on even coordinates that holds every visible pixel; never empty.
    PixelRect evenInkArea() const;

    void writePng(const Path& file) const;

private:
    std::uint32_t* row(int y) { return &pixels_[static_cast<std::size_t>(y) * width_]; }
    const std::uint32_t* row(int y) const { return &pixels_[static_cast<std::size_t>(y) * width_]; }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

} // namespace resources
