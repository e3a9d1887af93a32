/*
 * Keeps the app's files in one folder. write() fills a draft beside the target, syncs it, renames
 * it over the target and then syncs the folder, so that the rename lasts too. Changes pass their
 * error code to report(), which logs it and turns it into the returned bool.
 */
#include "device/documents.hpp"

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace device {
namespace {

namespace fs = std::filesystem;

// Call it before anything else can change errno.
std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(const fs::path& file, std::string_view content)
{
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return lastError();
    std::error_code error;
    // One write may take only part of the content, so the loop goes on with the rest; an
    // interrupted call is repeated.
    while (!error && !content.empty()) {
        const auto written = write(descriptor, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(written);
        else if (errno != EINTR)
            error = lastError();
    }
    // Without this sync the rename could reach the disk before the content does.
    if (!error && fsync(descriptor) != 0)
        error = lastError();
    close(descriptor);
    return error;
}

void syncFolder(const fs::path& folder)
{
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

std::optional<std::string> readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    // An empty file gives an empty string, while one that cannot be opened gives nothing.
    content << in.rdbuf();
    return std::move(content).str();
}

Documents::Documents(fs::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

bool Documents::exists(const std::string& name) const
{
    std::error_code ignored;
    // A failed check counts as absent.
    return fs::exists(pathOf(name), ignored);
}

bool Documents::write(const std::string& name, std::string_view content)
{
    const fs::path draft = pathOf(name + ".new");
    std::error_code error;
    fs::create_directories(folder_, error);
    if (!error)
        error = writeAndSync(draft, content);
    if (!error)
        fs::rename(draft, pathOf(name), error);
    if (error)
        unlink(draft.c_str());
    else
        syncFolder(folder_);
    return report(error, "write " + name);
}

bool Documents::rename(const std::string& name, const std::string& newName)
{
    std::error_code error;
    fs::rename(pathOf(name), pathOf(newName), error);
    return report(error, "rename " + name);
}

bool Documents::remove(const std::string& name)
{
    std::error_code error;
    // Removing a file that does not exist succeeds.
    if (exists(name))
        fs::remove(pathOf(name), error);
    return report(error, "remove " + name);
}

bool Documents::report(std::error_code error, const std::string& action)
{
    if (error)
        log_.write("Cannot " + action + ": " + error.message());
    return !error;
}

} // namespace device
