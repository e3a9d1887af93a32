#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace device {

/// The publisher's values, from "config.json". A key is a path such as "links/terms".
class Config {
public:
    /// Throws a message for the user if the file cannot be read.
    static Config load(const std::filesystem::path& file);
    explicit Config(const nlohmann::json& values);

    /// Null where there is no such key.
    const nlohmann::json& at(const std::string& key) const;
    /// Empty where the key holds no text.
    std::string text(const std::string& key) const;

private:
    std::shared_ptr<const nlohmann::json> values_;
};

} // namespace device
