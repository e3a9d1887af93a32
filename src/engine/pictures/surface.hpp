#pragma once

#include "engine/geometry.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

using cairo_t = struct _cairo;                 // NOLINT(bugprone-reserved-identifier)
using cairo_surface_t = struct _cairo_surface; // NOLINT(bugprone-reserved-identifier)

namespace engine {

using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

/// Premultiplied ARGB pixels. Copies share them.
class Surface {
public:
    Surface() = default;
    static Surface create(Size size, bool opaque = false);
    /// Over opaque pixels that somebody else owns.
    static Surface over(unsigned char* pixels, Size size, int stride);
    /// False if the file is not a readable PNG.
    static Surface load(const std::filesystem::path& file);

    explicit operator bool() const { return surface_ != nullptr; }
    cairo_surface_t* get() const { return surface_.get(); }
    Size size() const;
    bool isOpaque() const;
    std::size_t bytes() const;

    Context context() const;
    /// A window onto some of the same pixels.
    Surface part(const Rect& area) const;
    std::span<std::uint32_t> row(int y) const;
    std::string toPng() const;

private:
    explicit Surface(cairo_surface_t* surface, const Surface& pixelOwner = {});

    std::shared_ptr<cairo_surface_t> surface_;
};

} // namespace engine
