/*
 * Reads the JSON settings and looks values up by path. load refuses a file that holds no usable
 * object, whereas a lookup that finds nothing yields null or empty text, so callers need no error
 * handling.
 */
#include "device/config.hpp"

#include "device/documents.hpp"
#include "device/jsonText.hpp"

#include <nlohmann/json.hpp>

namespace device {

Config Config::load(const std::filesystem::path& file)
{
    const auto values = parseJsonObject(readFile(file).value_or(""));
    if (!values)
        throw std::runtime_error("cannot read " + file.string() +
                                 ": it must hold a JSON object nested at most " +
                                 std::to_string(deepestJsonNesting) + " deep");
    return Config(*values);
}

Config::Config(const nlohmann::json& values) : values_(std::make_shared<nlohmann::json>(values)) {}

const nlohmann::json& Config::at(const std::string& key) const
{
    // Static because `at` returns a reference, which must outlive the call.
    static const nlohmann::json nothing;
    // "links/terms" becomes the pointer "/links/terms": the member `terms` of the object `links`.
    // The check comes first because json's own `at` throws on a missing path.
    const nlohmann::json::json_pointer pointer("/" + key);
    return values_->contains(pointer) ? values_->at(pointer) : nothing;
}

std::string Config::text(const std::string& key) const
{
    const auto& value = at(key);
    return value.is_string() ? value.get<std::string>() : "";
}

} // namespace device
