/*
 * Copies a drawing into a new SVG and brings the elements it refers to into that SVG's
 * definitions. Each copy passes through `adopt`, which renames ids and records them as present,
 * then through `relink`, which rewrites references and calls `import` for their targets, which may
 * copy, adopt and relink in turn. Adopting has to come first, or a copy's references to its own
 * parts would bring those in a second time.
 */
#include "art/svgDocument.hpp"

#include <sstream>

namespace resources {
namespace {

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, name) != names.end();
}

void removeViewport(pugi::xml_node element)
{
    for (const char* name : {"x", "y", "width", "height", "xmlns", "xmlns:xlink"})
        element.remove_attribute(name);
}

} // namespace

SvgReference SvgReference::parse(const std::string& text, const Path& folder)
{
    const auto hash = text.find('#');
    // Paths serve as map keys, so "art/x/../owl.svg" and "art/owl.svg" must come out the same.
    // Without a '#', the whole text is the path and the empty id stands for the root element.
    return {(folder / text.substr(0, hash)).lexically_normal(),
            hash == std::string::npos ? "" : text.substr(hash + 1)};
}

SvgDocument::SvgDocument(const SvgReference& drawing, std::map<std::string, SvgReference> substitutes,
                         Inputs& inputs)
    : inputs_(inputs), mainFile_(drawing.file), substitutes_(std::move(substitutes))
{
    const pugi::xml_node source = find(drawing);
    auto svg = document_.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    svg.append_attribute("viewBox") = source.attribute("viewBox").value();
    definitions_ = svg.append_child("defs");

    body_ = svg.append_child("g");
    auto copy = body_.append_copy(source);
    // A symbol is not drawn where it stands, and a nested svg would set up its own viewport; a
    // group is drawn straight into the outer view box.
    if (isOneOf(copy.name(), {"svg", "symbol"})) {
        copy.set_name("g");
        removeViewport(copy);
    }
    adopt(copy, mainFile_);
    relink(copy, mainFile_);
}

std::string SvgDocument::import(const SvgReference& reference)
{
    // Looked up before `present_`, because the constructor has already adopted the main drawing's
    // own ids and the original would count as there.
    const auto substitute = substitutes_.find(reference.id);
    if (reference.file == mainFile_ && substitute != substitutes_.end())
        return import(substitute->second);

    // Recorded before the copy is relinked, so that elements that refer to each other in a circle
    // do not recurse without end.
    if (present_.insert(reference).second) {
        auto copy = definitions_.append_copy(find(reference));
        if (isOneOf(copy.name(), {"svg"})) {
            copy.set_name("symbol"); // So that it takes its place and size from the <use>.
            removeViewport(copy);
        }
        adopt(copy, reference.file);
        // The root of a file imported whole may have no id or another one, so the id that callers
        // are given is set here.
        copy.remove_attribute("id");
        copy.append_attribute("id") = idFor(reference).c_str();
        relink(copy, reference.file);
    }
    return idFor(reference);
}

std::string SvgDocument::text() const
{
    std::ostringstream out;
    document_.save(out, "", pugi::format_raw);
    return std::move(out).str();
}

pugi::xml_node SvgDocument::find(const SvgReference& reference)
{
    // A std::map does not move its documents, so nodes found earlier stay valid when more files
    // are loaded.
    const auto [source, isNew] = sources_.try_emplace(reference.file);
    if (isNew) {
        const std::string content = inputs_.read(reference.file);
        const auto parsed =
            source->second.load_string(content.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!parsed)
            throw std::runtime_error(reference.file.string() + ": " + parsed.description() + " at byte " +
                                     std::to_string(parsed.offset));
    }
    if (reference.id.empty())
        return source->second.document_element();
    const auto element = source->second.find_node(
        [&](pugi::xml_node node) { return reference.id == node.attribute("id").value(); });
    if (!element)
        throw std::runtime_error(reference.file.string() + " has no element \"" + reference.id + "\"");
    return element;
}

std::string SvgDocument::idFor(const SvgReference& reference)
{
    if (reference.file == mainFile_ && !reference.id.empty())
        return reference.id;
    // The first file to need a prefix gets "file0-", so its "wing" becomes "file0-wing".
    // `try_emplace` ignores the new prefix if the file has one.
    const std::string unusedPrefix = "file" + std::to_string(prefixes_.size()) + "-";
    return prefixes_.try_emplace(reference.file, unusedPrefix).first->second + reference.id;
}

void SvgDocument::adopt(pugi::xml_node copy, const Path& file)
{
    if (auto id = copy.attribute("id")) {
        const SvgReference reference{file, id.value()};
        present_.insert(reference);
        id = idFor(reference).c_str();
    }
    for (const auto child : copy.children())
        adopt(child, file);
}

void SvgDocument::relink(pugi::xml_node copy, const Path& file)
{
    const auto resolve = [&](const std::string& target) {
        // A bare "#id" belongs to the file the copy came from; other paths start at that file's
        // folder.
        const bool isLocal = target.starts_with('#');
        return "#" + import(isLocal ? SvgReference{file, target.substr(1)}
                                    : SvgReference::parse(target, file.parent_path()));
    };
    for (auto attribute : copy.attributes()) {
        // The url has to be the whole value: "url(#shine)" has 11 characters, and the 6 after the
        // bracket give "#shine".
        const std::string value = attribute.value();
        if (isOneOf(attribute.name(), {"href", "xlink:href"}))
            attribute = resolve(value).c_str();
        else if (value.starts_with("url(") && value.ends_with(')'))
            attribute = ("url(" + resolve(value.substr(4, value.size() - 5)) + ")").c_str();
    }
    for (const auto child : copy.children())
        relink(child, file);
}

} // namespace resources
