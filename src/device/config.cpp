#include "device/config.hpp"

#include "device/documents.hpp"

#include <nlohmann/json.hpp>

namespace device {

Config Config::load(const std::filesystem::path& file)
{
    const auto values = nlohmann::json::parse(readFile(file).value_or(""), nullptr, false);
    if (!values.is_object())
        throw std::runtime_error("cannot read " + file.string() + ": it must hold a JSON object");
    return Config(values);
}

Config::Config(const nlohmann::json& values) : values_(std::make_shared<nlohmann::json>(values)) {}

const nlohmann::json& Config::at(const std::string& key) const
{
    static const nlohmann::json nothing;
    const nlohmann::json::json_pointer pointer("/" + key);
    return values_->contains(pointer) ? values_->at(pointer) : nothing;
}

std::string Config::text(const std::string& key) const
{
    const auto& value = at(key);
    return value.is_string() ? value.get<std::string>() : "";
}

} // namespace device
