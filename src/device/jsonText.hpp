#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace device {

/// Far deeper than any document of ours, and shallow enough that saving one never exhausts the stack.
constexpr int deepestJsonNesting = 64;

/// The object that `text` holds; nothing if it is not valid JSON, not an object, or nested deeper than
/// `deepestJsonNesting`. A deep text is turned down while it is read, at no more cost than reading it.
std::optional<nlohmann::json> parseJsonObject(std::string_view text);

} // namespace device
