/*
 * Reads the device's description from the configuration, with defaults for platform and store, and
 * reduces a locale name to the app's language code.
 */
#include "device/device.hpp"

#include <map>

namespace device {

Info Info::from(const Config& config)
{
    const auto valueOr = [&](const std::string& key, const std::string& fallback) {
        const std::string value = config.text(key);
        return value.empty() ? fallback : value;
    };
    return {.platform = valueOr("platform", "Android"),
            .store = valueOr("store", "google"),
            .model = config.text("model"),
            .packageName = config.text("packageName")};
}

std::string languageOfLocale(std::string_view locale)
{
    std::string code;
    // Without a separator the whole name is used. "C.UTF-8" is cut to "C", lowered to "c" and
    // mapped to "en".
    for (const char letter : locale.substr(0, locale.find_first_of("_-.@:"))) {
        if (letter >= 'a' && letter <= 'z')
            code += letter;
        else if (letter >= 'A' && letter <= 'Z')
            code += static_cast<char>(letter - 'A' + 'a');
    }
    static const std::map<std::string, std::string> renamed{
        {"he", "iw"}, {"id", "IN"}, {"in", "IN"}, {"fil", "tl"}, {"c", "en"}, {"posix", "en"}, {"", "en"}};
    // The table's keys are lower case, so this must follow the lowering above.
    const auto found = renamed.find(code);
    return found == renamed.end() ? code : found->second;
}

} // namespace device
