/*
 * Reads and writes whole files as bytes, throwing with the path on failure, and finds files and
 * names of images.
 */
#include "files.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace resources {

std::string readFile(const Path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void writeFile(const Path& file, std::string_view content)
{
    // Made absolute first, since a bare file name has no parent path to create.
    std::filesystem::create_directories(absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
    // Closing flushes the buffer, so a write that fails late still shows in the check below.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<Path> findFiles(const Path& folder, std::string_view ending)
{
    std::vector<Path> files;
    if (!is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(ending))
            files.push_back(entry.path());
    // Directory iteration has no set order; sorting keeps the results the same from run to run.
    std::ranges::sort(files);
    return files;
}

std::string twinOf(const std::string& image)
{
    return std::string(image).insert(image.rfind('.'), "@2x");
}

} // namespace resources
