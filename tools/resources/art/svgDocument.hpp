#pragma once

#include "job.hpp"

#include <pugixml.hpp>
#include <set>

namespace resources {

/// A drawing, or the element of one that has an id: "owl.svg" or "owl.svg#wing".
struct SvgReference {
    Path file;
    std::string id;

    static SvgReference parse(const std::string& text, const Path& folder);
    auto operator<=>(const SvgReference&) const = default;
};

/// Makes one self-contained SVG of a drawing and all that it uses from other files, which librsvg
/// would follow neither out of the drawing's folder nor from one file into a third.
class SvgDocument {
public:
    /// `substitutes` maps an id of the drawing's file to what is used in its place.
    SvgDocument(const SvgReference& drawing, std::map<std::string, SvgReference> substitutes, Inputs& inputs);

    /// The outermost element. It has the drawing's view box.
    pugi::xml_node root() const { return document_.document_element(); }
    /// The group in `root` that holds what is drawn.
    pugi::xml_node body() const { return body_; }
    /// Brings an element into the document if it is not there yet, and returns its id there.
    std::string import(const SvgReference& reference);

    std::string text() const;

private:
    pugi::xml_node find(const SvgReference& reference);
    std::string idFor(const SvgReference& reference);
    void adopt(pugi::xml_node copy, const Path& file);
    void relink(pugi::xml_node copy, const Path& file);

    Inputs& inputs_;
    Path mainFile_;
    std::map<std::string, SvgReference> substitutes_;
    std::map<Path, pugi::xml_document> sources_;
    std::map<Path, std::string> prefixes_;
    std::set<SvgReference> present_;
    pugi::xml_document document_;
    pugi::xml_node definitions_;
    pugi::xml_node body_;
};

} // namespace resources
