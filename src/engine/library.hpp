#pragma once

#include "device/device.hpp"
#include "engine/pictures/sheet.hpp"

#include <set>

namespace engine {

class Node;

/// The resource tree. What is missing in it is logged as "Missing resource: " and its name.
class Library {
public:
    Library(device::Device& device, bool usesTwins);

    /// A data module, such as a text table; null if there is none.
    const nlohmann::json& module(const std::string& name);
    const SheetInfo& sheetInfo(const std::string& module);
    Sheet sheet(const std::string& module, const std::string& image);
    Picture image(const std::string& path);
    /// Writes a picture of the node into the documents folder, at the resolution of the sheets in use.
    void saveSnapshot(const Node& node, const std::string& name);
    /// A PNG file of the documents folder, read anew at every call; none if the last snapshot failed to
    /// replace it.
    std::optional<Picture> document(const std::string& name);

    /// Tells which textures are on the screen. Before a new one is decoded, the others make room.
    void keep(const std::vector<Texture*>& onScreen);

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastShown = 0;
    };

    std::shared_ptr<Texture> texture(const std::string& path, Size baseSize);
    void unloadOffScreen();

    device::Device& device_;
    bool usesTwins_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> modules_;
    std::map<std::string, SheetInfo> sheetInfos_;
    std::map<std::string, Entry> textures_;
    std::set<std::string> outdatedDocuments_;
    std::uint64_t frame_ = 0;
};

} // namespace engine
