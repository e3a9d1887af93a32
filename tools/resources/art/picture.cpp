/*
 * Turns a manifest entry into a self-contained SVG text and draws it with librsvg. First `resolve`
 * settles the paths and what the entry takes from others; then the private constructor works the
 * options into the document and keeps its text. Pictures with the same text, size, insets and
 * position therefore compare equal, without being drawn.
 */
#include "art/picture.hpp"

#include "art/svgDocument.hpp"

#include <cmath>
#include <librsvg/rsvg.h>
#include <sstream>

namespace resources {
namespace {

using Box = std::array<double, 4>;

/// An entry's options over those of the entry that it is `like`, with every path made absolute.
Json resolve(Json entry, const Path& manifest, Inputs& inputs)
{
    // A plain string is short for an entry with just a drawing.
    if (entry.is_string())
        entry = Json{{"svg", entry}};
    const auto anchor = [&](Json& path) {
        path = (manifest.parent_path() / path.get<std::string>()).string();
    };
    for (const auto& [option, value] : entry.items()) {
        static const std::set<std::string> known{"svg",  "like", "size", "box", "color",  "css",
                                                 "show", "hide", "clip", "use", "insets", "at"};
        // Stops at a misspelt option, which would otherwise go unnoticed.
        if (!known.contains(option))
            throw std::runtime_error("unknown picture option \"" + option + "\"");
        if (option == "svg")
            anchor(value);
        if (option == "use")
            std::ranges::for_each(value, anchor);
        // Insets are resolved here, against the manifest that they stand in, so the private
        // constructor can take them as they are.
        if (option == "insets")
            std::ranges::for_each(value, [&](Json& inset) { inset = resolve(inset, manifest, inputs); });
    }
    if (!entry.contains("like"))
        return entry;

    const std::string like = entry["like"];
    // Without '#', `like` names an entry of the same manifest; with it, a file and an entry in
    // that file.
    const auto model = like.find('#') == std::string::npos
                           ? SvgReference{manifest, like}
                           : SvgReference::parse(like, manifest.parent_path());
    // The model is resolved against its own file, so its relative paths keep their meaning. It may
    // have a `like` of its own, and such a chain has to end.
    Json options = resolve(entriesOf(inputs.readJson(model.file)).at(model.id), model.file, inputs);
    // The entry's options win. Objects such as `use` merge key by key, but arrays are replaced
    // whole: a `hide` of ["#b"] over ["#a"] leaves just "#b".
    options.merge_patch(entry);
    return options;
}

Box viewBoxOf(const Json& options, pugi::xml_node root)
{
    if (options.contains("box"))
        return options["box"];
    Box box{};
    std::istringstream numbers(root.attribute("viewBox").value());
    if (!(numbers >> box[0] >> box[1] >> box[2] >> box[3]))
        throw std::runtime_error(options.at("svg").get<std::string>() + " has no viewBox");
    return box;
}

// Where selectors weigh the same, the later rule wins: `show` over `css`, and `hide` over both.
std::string styleSheetOf(const Json& options)
{
    std::string css = options.value("css", "");
    for (const auto& selector : options.value("show", std::vector<std::string>{}))
        css += selector + "{display:inline}";
    for (const auto& selector : options.value("hide", std::vector<std::string>{}))
        css += selector + "{display:none}";
    return css;
}

// Copies the message before freeing the error that owns it, then throws.
void check(GError* error)
{
    if (error == nullptr)
        return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

} // namespace

Picture::Picture(const Json& entry, const Path& manifest, Inputs& inputs)
    : Picture(resolve(entry, manifest, inputs), inputs)
{
}

Picture::Picture(const Json& options, Inputs& inputs) : at_(options.value("at", std::array{0.0, 0.0}))
{
    std::map<std::string, SvgReference> substitutes;
    // The base directory is empty because `resolve` has already anchored these paths.
    for (const auto& [id, target] : options.value("use", std::map<std::string, std::string>{}))
        substitutes[id] = SvgReference::parse(target, {});
    const auto drawing = SvgReference::parse(options.at("svg"), {});
    SvgDocument document(drawing, substitutes, inputs);

    auto root = document.root();
    const auto [x, y, width, height] = viewBoxOf(options, root);
    // Without a `size`, one unit of the view box is one pixel.
    const auto size = options.value("size", std::array{width, height});
    width_ = static_cast<int>(std::lround(size[0]));
    height_ = static_cast<int>(std::lround(size[1]));

    std::ostringstream viewBox;
    viewBox << x << ' ' << y << ' ' << width << ' ' << height;
    root.attribute("viewBox") = viewBox.str().c_str();
    root.append_attribute("width") = width_;
    root.append_attribute("height") = height_;
    // Added after what the root already holds, so its rules win over equally specific ones in the
    // drawing.
    root.append_child("style").text() = styleSheetOf(options).c_str();
    if (options.contains("color")) {
        document.body().append_attribute("color") = options["color"].get<std::string>().c_str();
        // A colour set on the child itself would hide the one that it should inherit from the
        // body.
        document.body().first_child().remove_attribute("color");
    }
    if (options.contains("clip")) {
        const std::string clipPath = document.import({drawing.file, options["clip"]});
        document.body().append_attribute("clip-path") = ("url(#" + clipPath + ")").c_str();
    }
    // Taken after all the edits above; a later change to the document would not be drawn.
    svg_ = document.text();
    for (const auto& inset : options.value("insets", Json::array()))
        insets_.push_back(Picture(inset, inputs));
}

void Picture::draw(cairo_t* context) const
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg_.data()), svg_.size(), &error),
        g_object_unref);
    check(error);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
    rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    check(error);
    for (const auto& inset : insets_) {
        cairo_save(context);
        // The offset is in the holder's pixels, before any scale that the caller has set, and
        // restoring keeps it from shifting the next inset.
        cairo_translate(context, inset.at_[0], inset.at_[1]);
        inset.draw(context);
        cairo_restore(context);
    }
}

// Draws the vectors at twice the scale rather than enlarging pixels.
Bitmap Picture::atDoubleSize() const
{
    Bitmap bitmap(2 * width_, 2 * height_);
    const Context context = bitmap.context();
    cairo_scale(context.get(), 2, 2);
    draw(context.get());
    return bitmap;
}

// A "frames" key marks a sheet manifest; otherwise the manifest itself is the map of entries. The
// result refers into the argument, which must outlive it.
const Json& entriesOf(const Json& manifest)
{
    return manifest.contains("frames") ? manifest["frames"] : manifest;
}

} // namespace resources
