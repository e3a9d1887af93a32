/*
 * Builds Pango layouts for texts in mixed scripts. The text is first made valid UTF-8, as the
 * search for right-to-left letters and Pango both depend on it. Then a fresh context gets language
 * and direction, and the layout made from it gets font, line height and text. Pango's objects are
 * counted by reference, so each helper releases what it made or hands it on.
 */
#include "engine/display/fonts.hpp"

#include <pango/pangocairo.h>

namespace engine {
namespace {

/// The fonts' own line heights differ twofold between scripts.
constexpr double lineHeight = 1.35;

std::string familiesFor(const Typeface& typeface, const std::string& language)
{
    const char* region = language == "ja" ? "JP" : (language == "ko" ? "KR" : "SC");
    // Pango tries the families in turn, so the typeface's own comes first and the others serve the
    // characters it lacks.
    return typeface.family +
           ",Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Devanagari,Noto Sans Thai,Noto Sans CJK " +
           region;
}

/// By any letter, not the first: a Hebrew sentence may begin with the app's name.
bool runsRightToLeft(const char* text)
{
    for (; *text != '\0'; text = g_utf8_next_char(text)) {
        const auto script = g_unichar_get_script(g_utf8_get_char(text));
        if (script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW)
            return true;
    }
    return false;
}

/// Without hinting, a text measures the same at every scale.
PangoContext* createUnhintedContext()
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Rounded positions would add up along a line, and its width would no longer grow in
    // proportion to the scale.
    pango_context_set_round_glyph_positions(context, FALSE);
    return context;
}

void setFont(PangoLayout* layout, const Typeface& typeface, double size, const std::string& language)
{
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, familiesFor(typeface, language).c_str());
    pango_font_description_set_weight(description, typeface.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Pango counts in units of 1/1024, so a size of 20 becomes 20480. An absolute size is not
    // multiplied by the screen's resolution.
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);

    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes,
                           pango_attr_line_height_new_absolute(pango_units_from_double(size * lineHeight)));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

} // namespace

TextLayout Fonts::layOut(const std::string& text, const std::string& font, double size,
                         const std::string& language) const
{
    const std::unique_ptr<char, void (*)(void*)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
    PangoContext* context = createUnhintedContext();
    pango_context_set_language(context, pango_language_from_string(language.c_str()));
    pango_context_set_base_dir(context,
                               runsRightToLeft(valid.get()) ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    TextLayout layout(pango_layout_new(context), g_object_unref);
    // The layout holds its own reference to the context, which now lives as long as the layout.
    g_object_unref(context);

    // The automatic direction would swap left and right alignment.
    pango_layout_set_auto_dir(layout.get(), FALSE);
    const auto defined = typefaces_.find(font);
    setFont(layout.get(), defined == typefaces_.end() ? Typeface{} : defined->second, size, language);
    // The layout copies the text, so `valid` may be freed on return.
    pango_layout_set_text(layout.get(), valid.get(), -1);
    return layout;
}

} // namespace engine
