/*
 * Cuts areas out of an image in a wanted size and tint, and tells how opaque a point is. The file
 * is decoded at first use and kept until unload(); scaled or tinted results go into a small cache
 * ordered by last use. Areas and points come in content units and pass through toFilePixels(), so
 * the file's resolution does not matter to callers. Returned surfaces share pixels with the cache
 * or the decoded image, so drawing on one would change later results.
 */
#include "engine/pictures/texture.hpp"

#include <algorithm>
#include <cairo.h>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t maxCopies = 48;

Surface resampled(const Surface& source, Size size)
{
    const double xScale = size.width / source.size().width;
    const double yScale = size.height / source.size().height;
    Surface result = Surface::create(size, source.isOpaque());
    const Context context = result.context();
    cairo_scale(context.get(), xScale, yScale);
    cairo_set_source_surface(context.get(), source.get(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(context.get());
    // At the edges the filter repeats the border pixels; otherwise it would mix in transparent
    // ones and leave a faint rim.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    // The bilinear filter is far quicker, and skips no pixel down to half the size.
    cairo_pattern_set_filter(pattern,
                             std::min(xScale, yScale) < 0.5 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
    return result;
}

void multiply(const Surface& surface, Color tint)
{
    // Scales one colour byte and puts it back in its place: 200 with a factor of 0.5 becomes 100.
    // Factors above 1 could spill into the next byte.
    const auto scaled = [](std::uint32_t pixel, unsigned shift, double factor) {
        return static_cast<std::uint32_t>(std::lrint(((pixel >> shift) & 0xffU) * factor)) << shift;
    };
    // The loop changes pixels behind Cairo's back, so pending drawing must be finished first and
    // the surface marked as changed afterwards.
    cairo_surface_flush(surface.get());
    for (int y = 0; y < surface.size().height; ++y)
        for (auto& pixel : surface.row(y))
            pixel = (pixel & 0xff000000U) | scaled(pixel, 16, tint.red) | scaled(pixel, 8, tint.green) |
                    scaled(pixel, 0, tint.blue);
    cairo_surface_mark_dirty(surface.get());
}

} // namespace

Texture::Texture(std::filesystem::path file, Size baseSize, device::Log& log)
    : file_(std::move(file)), baseSize_(baseSize), log_(log)
{
}

Texture::Texture(Surface pixels, device::Log& log)
    : baseSize_(pixels.size()), log_(log), decoded_(std::move(pixels))
{
}

Surface Texture::cutOut(const Rect& area, Color tint, std::optional<Size> pixels)
{
    // multiply() leaves alpha alone, so tints that differ only in alpha can share a copy.
    tint.alpha = 1;
    Surface source = decoded().part(toFilePixels().boundsOf(area));
    const Size size = pixels.value_or(source.size());
    // An area outside the image gives one transparent pixel, which also keeps resampled() from
    // dividing by a size of zero.
    if (Rect::of(source.size()).isEmpty() || Rect::of(size).isEmpty())
        return Surface::create({1, 1});
    if (size == source.size() && tint == white)
        return source;

    const auto kept = std::ranges::find_if(copies_, [&](const Copy& copy) {
        return copy.area == area && copy.tint == tint && copy.surface.size() == size;
    });
    if (kept != copies_.end()) {
        // Moves the hit to the end: with A, B, C kept, a hit on A leaves B, C, A. The first copy
        // is therefore the one to drop when the cache is full.
        std::rotate(kept, kept + 1, copies_.end());
        return copies_.back().surface;
    }

    if (copies_.size() == maxCopies)
        copies_.erase(copies_.begin());
    Surface copy = resampled(source, size);
    if (tint != white)
        multiply(copy, tint);
    copies_.push_back({area, tint, copy});
    return copy;
}

double Texture::alphaAt(Point point)
{
    // This also decodes the file, so decoded_ may be read directly below.
    const Point pixel = toFilePixels().apply(point);
    const Size size = decoded().size();
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= size.width || pixel.y >= size.height)
        return 0;
    // The top byte of an opaque surface is unused and says nothing about alpha.
    return isOpaque() ? 1
                      : (decoded_.row(static_cast<int>(pixel.y))[static_cast<int>(pixel.x)] >> 24U) / 255.0;
}

std::size_t Texture::bytes() const
{
    std::size_t sum = decoded_.bytes();
    for (const auto& copy : copies_)
        sum += copy.surface.bytes();
    return sum;
}

void Texture::unload()
{
    // Surfaces that callers still hold keep their pixels, as these are shared.
    decoded_ = {};
    copies_.clear();
}

const Surface& Texture::decoded()
{
    if (!decoded_)
        decoded_ = Surface::load(file_);
    if (!decoded_) {
        log_.write("Missing resource: " + file_.string());
        decoded_ = Surface::create({1, 1});
    }
    return decoded_;
}

Transform Texture::toFilePixels()
{
    const Size size = decoded().size();
    // A file of 640 by 960 pixels with a base size of 320 by 480 gives a scale of 2, so x = 10 is
    // pixel column 20.
    return {.xx = size.width / baseSize_.width, .yy = size.height / baseSize_.height};
}

} // namespace engine
