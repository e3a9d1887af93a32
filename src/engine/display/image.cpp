/*
 * Paints a picture cut from a texture, and steps through several on a timer. An upright node of
 * steady size gets a cut-out at its final size, copied pixel for pixel; otherwise Cairo scales the
 * full cut-out. A new picture or tint raises the revision, which tells that a repaint is due.
 */
#include "engine/display/image.hpp"

#include "engine/pictures/texture.hpp"

#include <cairo.h>
#include <cmath>

namespace engine {

void Image::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    changed();
}

void Image::setTint(Color tint)
{
    tint_ = tint;
    changed();
}

void Image::paint(cairo_t* context, const Brush& brush) const
{
    if (!picture_.texture)
        return;
    const Rect ink = inkArea();
    if (brush.isSteady && brush.toPixels.isUpright()) {
        // Scaled once and put on whole pixels, it is a plain copy at every later frame.
        const Rect area = brush.toPixels.boundsOf(ink);
        // The 0.01 absorbs rounding errors: a width of 100.004 gives 100 pixels, not 101.
        const Size pixels{std::ceil(area.width - 0.01), std::ceil(area.height - 0.01)};
        const Surface surface = picture_.texture->cutOut(picture_.source, tint_, pixels);
        const Rect whole = area.rounded();
        cairo_identity_matrix(context);
        cairo_set_source_surface(context, surface.get(), whole.x, whole.y);
    } else {
        const Surface surface = picture_.texture->cutOut(picture_.source, tint_);
        cairo_translate(context, ink.x, ink.y);
        cairo_scale(context, ink.width / surface.size().width, ink.height / surface.size().height);
        cairo_set_source_surface(context, surface.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    }
    cairo_paint_with_alpha(context, brush.alpha * tint_.alpha);
}

bool Image::isOpaque() const
{
    return picture_.texture && tint_.alpha >= 1 && picture_.texture->isOpaque();
}

// An empty list throws at `frames.at(0)`, before the division by its size. The base reads `frames`
// before it is moved away.
Sprite::Sprite(Stage& stage, std::vector<Picture> frames, double cycleTime)
    : Image(stage, frames.at(0)), frames_(std::move(frames))
{
    // The frames share the cycle: 4 in 1200 ms change every 300 ms.
    ticker_ = every(cycleTime / static_cast<double>(frames_.size()), [this] {
                  current_ = (current_ + 1) % frames_.size();
                  setPicture(frames_[current_]);
              }).spare();
    pause();
}

} // namespace engine
