#include "device/jsonText.hpp"

#include <nlohmann/json.hpp>

namespace device {

std::optional<nlohmann::json> parseJsonObject(std::string_view text)
{
    using Json = nlohmann::json;
    bool tooDeep = false;
    // The parser calls this with the nesting depth of the value at hand, 0 for the outermost one; what it
    // declines is neither built nor kept, so a deep document costs only the reading.
    const auto withinDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        tooDeep = tooDeep || (opens && depth >= deepestJsonNesting);
        return !tooDeep;
    };
    Json value = Json::parse(text, withinDepth, false);
    if (tooDeep || !value.is_object())
        return std::nullopt;
    return value;
}

} // namespace device
