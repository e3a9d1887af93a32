#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

using Path = std::filesystem::path;

std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view content);

/// Every file below `folder` whose name has the ending, in name order.
std::vector<Path> findFiles(const Path& folder, std::string_view ending);

/// "img/tree.png" becomes "img/tree@2x.png".
std::string twinOf(const std::string& image);

} // namespace resources
