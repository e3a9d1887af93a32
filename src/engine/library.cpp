/*
 * Loads resources by name and shares them. Parsed modules, sheet data and textures each have a map
 * that keeps them for the next request. keep(), told what is on the screen, stamps the textures
 * there with a frame number; when one of them has yet to be decoded, the textures shown longest
 * ago are the first to be unloaded. Pictures from the documents folder stay outside these maps.
 */
#include "engine/library.hpp"

#include "engine/display/displayList.hpp"
#include "engine/pictures/texture.hpp"

#include <array>
#include <fstream>
#include <malloc.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

/// What off-screen textures may take at base resolution: enough for the way back to the last screen.
constexpr std::size_t cacheBytes = 12'000'000;

Json readJson(device::Device& device, const std::string& module)
{
    // With exceptions off, broken JSON comes back as discarded, so it is logged as missing and
    // read as null, like an absent file.
    Json data =
        Json::parse(device::readFile(device.resources / (module + ".json")).value_or(""), nullptr, false);
    if (!data.is_discarded())
        return data;
    device.log.write("Missing resource: " + module);
    return nullptr;
}

/// From the file's header, so that nothing is decoded before it is drawn.
std::optional<Size> pngSize(const std::filesystem::path& file)
{
    std::array<unsigned char, 24> header{};
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size()))
        return std::nullopt;
    // PNG stores each side in four bytes, highest first; the lower two suffice up to 65535. Bytes
    // 4 and 0 make 1024.
    return Size{header[18] * 256.0 + header[19], header[22] * 256.0 + header[23]};
}

Picture wholePicture(const std::string& name, const std::shared_ptr<Texture>& texture)
{
    return {name, false, texture, Rect::of(texture->baseSize()), {}, texture->baseSize()};
}

} // namespace

Library::Library(device::Device& device, bool usesTwins) : device_(device), usesTwins_(usesTwins)
{
    // A fixed threshold makes the allocator give a freed picture's memory back to the system.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

const Json& Library::module(const std::string& name)
{
    auto& module = modules_[name];
    // The pointer is also set for a missing module, so that is read and logged here only once.
    if (!module)
        module = std::make_shared<Json>(readJson(device_, name));
    return *module;
}

const SheetInfo& Library::sheetInfo(const std::string& module)
{
    if (!sheetInfos_.contains(module))
        sheetInfos_.emplace(module, readJson(device_, module));
    return sheetInfos_.at(module);
}

Sheet Library::sheet(const std::string& module, const std::string& image)
{
    const SheetInfo& info = sheetInfo(module);
    return {info, texture(image, info.getSheet().contentSize), device_.log};
}

Picture Library::image(const std::string& path)
{
    // The size comes from the plain file even if twins are used, so it is in base units.
    if (const auto size = pngSize(device_.resources / path))
        return wholePicture(path, texture(path, *size));
    device_.log.write("Missing resource: " + path);
    return {path};
}

void Library::saveSnapshot(const Node& node, const std::string& name)
{
    // After a failed write an older file may still be there; the name is noted so that document()
    // does not pass it off as the new picture.
    if (device_.documents.write(name, snapshotPng(node, usesTwins_ ? 2 : 1)))
        outdatedDocuments_.erase(name);
    else
        outdatedDocuments_.insert(name);
}

std::optional<Picture> Library::document(const std::string& name)
{
    if (outdatedDocuments_.contains(name))
        return std::nullopt;
    Surface pixels = Surface::load(device_.documents.pathOf(name));
    if (!pixels)
        return std::nullopt;
    return wholePicture(name, std::make_shared<Texture>(std::move(pixels), device_.log));
}

void Library::keep(const std::vector<Texture*>& onScreen)
{
    ++frame_;
    bool decodesMore = false;
    for (auto& [path, entry] : textures_) {
        if (std::ranges::find(onScreen, entry.texture.get()) != onScreen.end()) {
            entry.lastShown = frame_;
            decodesMore = decodesMore || entry.texture->bytes() == 0;
        }
    }
    // Unloading waits until the loop has stamped what is shown, or a texture on the screen could
    // be taken for an old one.
    if (decodesMore)
        unloadOffScreen();
}

std::shared_ptr<Texture> Library::texture(const std::string& path, Size baseSize)
{
    auto& texture = textures_[path].texture;
    if (!texture) {
        const std::string file = usesTwins_ ? std::string(path).insert(path.rfind('.'), "@2x") : path;
        texture = std::make_shared<Texture>(device_.resources / file, baseSize, device_.log);
    }
    return texture;
}

void Library::unloadOffScreen()
{
    std::vector<const Entry*> offScreen;
    for (const auto& [path, entry] : textures_)
        if (entry.lastShown < frame_)
            offScreen.push_back(&entry);
    // The most recently shown come first and get the room; a later, smaller one may still fit
    // where a larger one did not.
    std::ranges::sort(offScreen, std::greater(), &Entry::lastShown);

    // Twins have twice the width and height, hence four times the bytes: 48 million.
    std::size_t room = usesTwins_ ? 4 * cacheBytes : cacheBytes;
    for (const Entry* entry : offScreen) {
        if (entry->texture->bytes() <= room)
            room -= entry->texture->bytes();
        else
            entry->texture->unload();
    }
    malloc_trim(0); // Small cut-outs come from the heap, which would keep their pages.
}

} // namespace engine
