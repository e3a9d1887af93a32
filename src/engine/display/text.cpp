/*
 * Lays out a string with Pango and shrinks its font until it fits the limits in its style.
 * Changing the text or the size runs fit(), which calls layOut() for one font size after another;
 * each call replaces the layout, the drop, the ink area and the size together. Painting and the
 * caret functions read the last of these results. The colour is applied while painting, so
 * changing it needs no new layout.
 */
#include "engine/display/text.hpp"

#include "engine/stage.hpp"

#include <algorithm>
#include <cmath>
#include <pango/pangocairo.h>

namespace engine {
namespace {

constexpr double smallestFontSize = 6;

Rect toRect(const PangoRectangle& area)
{
    return {pango_units_to_double(area.x), pango_units_to_double(area.y), pango_units_to_double(area.width),
            pango_units_to_double(area.height)};
}

PangoAlignment toPango(Align align)
{
    return align == Align::center ? PANGO_ALIGN_CENTER
                                  : (align == Align::left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT);
}

double excess(double length, double limit)
{
    // An unset limit gives 0, which never asks for shrinking.
    return limit > 0 ? length / limit : 0;
}

/// The Devanagari and Thai fonts stand high in their lines, so that their marks would leave a holder made
/// for Latin letters. Arabic does too, but needs the room below.
double dropToCommonBaseline(PangoLayout* layout, double fontSize)
{
    constexpr double commonBaseline = 1.08;
    if (pango_context_get_base_dir(pango_layout_get_context(layout)) == PANGO_DIRECTION_RTL)
        return 0;
    // At size 30 the common baseline is at 32.4: a layout with its baseline at 28 drops by 4.4,
    // one at 34 stays.
    return std::max(0.0,
                    commonBaseline * fontSize - pango_units_to_double(pango_layout_get_baseline(layout)));
}

} // namespace

Text::Text(Stage& stage, std::string text, TextStyle style)
    : Node(stage), text_(std::move(text)), style_(std::move(style))
{
    fit();
}

void Text::setText(std::string text)
{
    text_ = std::move(text);
    fit();
}

void Text::setColor(Color color)
{
    style_.color = color;
    changed();
}

// The style keeps the rounded size, so going from 20 to 20.3 lays out nothing.
void Text::setFontSize(double size)
{
    // Every size is a font of its own to load and keep, so an animation gets whole ones only.
    if (std::exchange(style_.size, std::round(size)) != std::round(size))
        fit();
}

double Text::caretAt(std::size_t index) const
{
    PangoRectangle caret;
    pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(index), &caret, nullptr);
    return toRect(caret).x;
}

std::size_t Text::indexAt(double distance) const
{
    int index = 0;
    int charactersFurther = 0;
    // Pango gives the start of the cluster that was hit, and how many characters to go on if its
    // later half was hit; together they make the nearest caret place, in bytes.
    pango_layout_xy_to_index(layout_.get(), pango_units_from_double(distance), 0, &index, &charactersFurther);
    const char* shown = pango_layout_get_text(layout_.get());
    return g_utf8_offset_to_pointer(shown + index, charactersFurther) - shown;
}

void Text::paint(cairo_t* context, const Brush& brush) const
{
    brush.setColor(context, style_.color);
    cairo_move_to(context, 0, drop_);
    pango_cairo_show_layout(context, layout_.get());
    cairo_new_path(context);
}

Description Text::describe() const
{
    return {"text", text_, style_.color, pango_layout_get_unknown_glyphs_count(layout_.get())};
}

void Text::fit()
{
    for (double fontSize = style_.size;;) {
        // Text 300 wide under a maximum width of 200 gives 1.5, so size 30 is followed by 20.
        const double factor = layOut(fontSize);
        if (factor <= 1 || fontSize <= smallestFontSize)
            break;
        // A wrapped text loses lines as it shrinks, so the factor overstates what it needs.
        const double estimate = style_.width > 0 ? fontSize * 0.94 : fontSize / factor;
        // Rounding down makes each try smaller, until the text fits or the smallest size is
        // reached.
        fontSize = std::max(smallestFontSize, std::floor(estimate));
    }
    changed();
}

double Text::layOut(double fontSize)
{
    const Fonts& fonts = stage().fonts;
    layout_ = fonts.layOut(text_, style_.font, fontSize,
                           style_.language.empty() ? fonts.defaultLanguage() : style_.language);
    pango_layout_set_alignment(layout_.get(), toPango(style_.align));
    if (style_.width > 0)
        pango_layout_set_width(layout_.get(), pango_units_from_double(style_.width));

    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout_.get(), &ink, &logical);
    const Rect lines = toRect(logical);
    drop_ = dropToCommonBaseline(layout_.get(), fontSize);
    ink_ = toRect(ink);
    // The ink area must follow the drop, as paint() starts the layout that much lower.
    ink_.y += drop_;
    // A set width or height wins over the measured one, so a short text keeps its whole box.
    size_ = {style_.width > 0 ? style_.width : lines.width, style_.height > 0 ? style_.height : lines.height};
    return std::max({excess(lines.width, style_.width), excess(lines.width, style_.maxWidth),
                     excess(lines.height, style_.height), excess(lines.height, style_.maxHeight)});
}

} // namespace engine
