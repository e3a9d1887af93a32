#pragma once

#include "device/log.hpp"

#include <filesystem>
#include <optional>
#include <string_view>

namespace device {

std::optional<std::string> readFile(const std::filesystem::path& file);

/// The folder of the files that the app writes. A change that fails is logged and returns false.
class Documents {
public:
    Documents(std::filesystem::path folder, Log& log);

    std::filesystem::path pathOf(const std::string& name) const { return folder_ / name; }
    bool exists(const std::string& name) const;
    std::optional<std::string> read(const std::string& name) const { return readFile(pathOf(name)); }

    /// Whenever the power goes, the file holds either all of its old content or all of the new.
    bool write(const std::string& name, std::string_view content);
    bool rename(const std::string& name, const std::string& newName);
    bool remove(const std::string& name);

private:
    bool report(std::error_code error, const std::string& action);

    std::filesystem::path folder_;
    Log& log_;
};

} // namespace device
