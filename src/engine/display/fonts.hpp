#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

using PangoLayout = struct _PangoLayout; // NOLINT(bugprone-reserved-identifier)

namespace engine {

using TextLayout = std::unique_ptr<PangoLayout, void (*)(void*)>;

struct Typeface {
    std::string family = "Noto Sans";
    bool bold = false;
};

class Fonts {
public:
    /// Gives the BCP 47 tag for texts that name no language.
    std::function<std::string()> defaultLanguage = [] { return "en"; };

    /// A font name that was never defined gets the default typeface.
    void define(const std::string& name, Typeface typeface) { typefaces_[name] = std::move(typeface); }

    /// Lays a text out on even lines, with fonts for the scripts that the typeface lacks.
    /// `language` is a BCP 47 tag, which tells Chinese characters from Japanese ones.
    TextLayout layOut(const std::string& text, const std::string& font, double size,
                      const std::string& language) const;

private:
    std::map<std::string, Typeface> typefaces_;
};

} // namespace engine
