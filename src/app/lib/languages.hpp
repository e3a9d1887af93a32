#pragma once

#include <array>
#include <string>

namespace app {

struct Language {
    const char* code;
    /// Its tile's frame in the language chooser's sheet.
    const char* img;
    bool rtl = false;
};

/// In tile order.
inline constexpr std::array<Language, 24> languages{{
    {"af", "afrikaans"}, {"ar", "arabe", true},  {"ca", "catala"},   {"de", "deutsch"},     {"en", "english"},
    {"es", "espanol"},   {"eu", "euskara"},      {"fr", "francais"}, {"hi", "hindu"},       {"IN", "bahasa"},
    {"it", "italy"},     {"iw", "hebreo", true}, {"ja", "japo"},     {"ko", "corea"},       {"nl", "holanda"},
    {"pl", "polaca"},    {"pt", "portugues"},    {"ru", "ruso"},     {"sv", "sweden"},      {"th", "hindi"},
    {"tl", "tagalog"},   {"tr", "turco"},        {"zh", "chino"},    {"fa", "farsi", true},
}};

/// The BCP 47 tag of one of the app's language codes.
inline std::string languageTag(const std::string& code)
{
    if (code == "zh")
        return "zh-cn";
    if (code == "iw")
        return "he";
    return code == "IN" ? "id" : code;
}

} // namespace app
