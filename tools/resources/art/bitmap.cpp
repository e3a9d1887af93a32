/*
 * Holds the pixels that cairo draws and turns them into PNG files. Colours stay premultiplied
 * through drawing, halving, cropping and pasting, and are divided by alpha only in writePng. That
 * lets the other operations treat a pixel as one word, with zero meaning fully transparent.
 */
#include "art/bitmap.hpp"

#include <algorithm>
#include <png.h>

namespace resources {
namespace {

std::uint32_t channel(std::uint32_t pixel, int shift)
{
    return (pixel >> shift) & 0xffU;
}

// Averages channel by channel, rounding to nearest: 255, 255, 0 and 0 give (510 + 2) / 4 = 128. As
// the colours are premultiplied, transparent pixels add no colour of their own.
std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto sum = channel(a, shift) + channel(b, shift) + channel(c, shift) + channel(d, shift);
        result |= ((sum + 2) / 4) << shift;
    }
    return result;
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height)
{
}

Context Bitmap::context()
{
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels_.data()), CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
    Context context(cairo_create(surface), cairo_destroy);
    // The context holds its own reference to the surface, so dropping this one leaves the surface
    // alive until the context goes.
    cairo_surface_destroy(surface);
    return context;
}

// Makes one pixel of each block of two by two. An odd last row or column is dropped.
Bitmap Bitmap::halved() const
{
    Bitmap half(width_ / 2, height_ / 2);
    for (int y = 0; y < half.height_; ++y) {
        const auto* upper = row(2 * y);
        const auto* lower = row(2 * y + 1);
        for (int x = 0; x < half.width_; ++x, upper += 2, lower += 2)
            half.row(y)[x] = average(upper[0], upper[1], lower[0], lower[1]);
    }
    return half;
}

// The area must lie within the bitmap, as rows are copied without clipping.
Bitmap Bitmap::cropped(PixelRect area) const
{
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(row(area.y + y) + area.x, area.width, part.row(y));
    return part;
}

void Bitmap::paste(const Bitmap& source, int x, int y)
{
    for (int line = 0; line < source.height_; ++line)
        std::copy_n(source.row(line), source.width_, row(y + line) + x);
}

PixelRect Bitmap::evenInkArea() const
{
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (row(y)[x] == 0)
                continue;
            // Left and top round down to even and right and bottom up, the latter two being
            // exclusive: ink in columns 3 to 6 gives left 2 and right 8. In a bitmap with even
            // sides the result stays inside.
            left = std::min(left, x & ~1);
            top = std::min(top, y & ~1);
            right = std::max(right, (x | 1) + 1);
            bottom = (y | 1) + 1;
        }
    }
    // Any ink makes `right` at least 2, so 0 means that there was none.
    return right == 0 ? PixelRect{0, 0, 2, 2} : PixelRect{left, top, right - left, bottom - top};
}

void Bitmap::writePng(const Path& file) const
{
    const bool opaque = std::ranges::all_of(pixels_, [](auto pixel) { return channel(pixel, 24) == 255; });
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (const auto pixel : pixels_) {
        const auto alpha = channel(pixel, 24);
        for (const int shift : {16, 8, 0})
            bytes.push_back(alpha == 0 ? 0 : (channel(pixel, shift) * 255 + alpha / 2) / alpha);
        if (!opaque)
            bytes.push_back(alpha);
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width_;
    image.height = height_;
    // Must agree with the loop above, which leaves out the alpha byte when all pixels are opaque.
    image.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST; // No row filters: flat art needs none, and they slow decoding.
    if (png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr) == 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
}

} // namespace resources
