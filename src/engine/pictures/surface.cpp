/*
 * Wraps Cairo image surfaces in shared handles, so that copies and parts look at the same pixels.
 * The pixels come from new memory, a caller's buffer or a PNG file. Drawing goes through a Cairo
 * context, while row() reaches the pixels directly; whoever writes through row() has to flush the
 * surface before and mark it dirty afterwards.
 */
#include "engine/pictures/surface.hpp"

#include <cairo.h>

namespace engine {
namespace {

constexpr std::ptrdiff_t bytesPerPixel = 4;

cairo_surface_t* surfaceOver(unsigned char* pixels, cairo_format_t format, Size size, int stride)
{
    return cairo_image_surface_create_for_data(pixels, format, static_cast<int>(size.width),
                                               static_cast<int>(size.height), stride);
}

} // namespace

// Cairo does not own pixels that it was handed, so the deleter holds on to the owner's surface. A
// part thus stays valid after the Surface it was taken from is gone.
Surface::Surface(cairo_surface_t* surface, const Surface& pixelOwner)
    : surface_(surface, [pixels = pixelOwner.surface_](cairo_surface_t* own) { cairo_surface_destroy(own); })
{
}

Surface Surface::create(Size size, bool opaque)
{
    return Surface(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                              static_cast<int>(size.width), static_cast<int>(size.height)));
}

Surface Surface::over(unsigned char* pixels, Size size, int stride)
{
    return Surface(surfaceOver(pixels, CAIRO_FORMAT_RGB24, size, stride));
}

Surface Surface::load(const std::filesystem::path& file)
{
    const Surface surface(cairo_image_surface_create_from_png(file.c_str()));
    // A failed load gives a surface in an error state, not a null pointer, so the status has to be
    // asked. Other formats are refused because row() reads 32 bits a pixel.
    const cairo_format_t format = cairo_image_surface_get_format(surface.get());
    const bool isUsable = cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS &&
                          (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24);
    return isUsable ? surface : Surface();
}

Size Surface::size() const
{
    return {double(cairo_image_surface_get_width(get())), double(cairo_image_surface_get_height(get()))};
}

bool Surface::isOpaque() const
{
    return cairo_image_surface_get_format(get()) == CAIRO_FORMAT_RGB24;
}

std::size_t Surface::bytes() const
{
    // size() needs a surface, so an empty handle is counted as 0 here. 100 by 50 pixels make 20000
    // bytes.
    return surface_ ? static_cast<std::size_t>(size().width * size().height) * bytesPerPixel : 0;
}

Context Surface::context() const
{
    return {cairo_create(get()), cairo_destroy};
}

Surface Surface::part(const Rect& area) const
{
    const Rect inside = area.rounded().intersected(Rect::of(size()));
    auto* first =
        reinterpret_cast<unsigned char*>(&row(static_cast<int>(inside.y))[static_cast<int>(inside.x)]);
    // The stride stays that of the whole surface, since the rows of a part lie just as far apart.
    // With a stride of 400, a part at (10, 20) starts 20 * 400 + 10 * 4 = 8040 bytes in.
    return Surface(surfaceOver(first, cairo_image_surface_get_format(get()), {inside.width, inside.height},
                               cairo_image_surface_get_stride(get())),
                   *this);
}

std::span<std::uint32_t> Surface::row(int y) const
{
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(get());
    // The stride counts bytes and may include padding, so it is added before the cast to pixels. y
    // is not checked.
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(get()) + y * stride),
            static_cast<std::size_t>(size().width)};
}

std::string Surface::toPng() const
{
    std::string png;
    // Cairo calls this once for each piece of the file. It captures nothing, so that it converts
    // to a C function pointer; the string travels as the target.
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(get(), append, &png);
    return png;
}

} // namespace engine
