/*
 * Reads a sprite-sheet module from JSON and looks its frames up by name. SheetInfo holds the
 * layout and a map from names to positions; Sheet joins it to a texture and builds a Picture on
 * demand. A Sheet keeps bare pointers to the SheetInfo and the log, so both must outlive it and
 * its copies.
 */
#include "engine/pictures/sheet.hpp"

#include <nlohmann/json.hpp>

namespace engine {

SheetInfo::SheetInfo(const nlohmann::json& module)
{
    if (module.is_null())
        return;
    const auto& sheet = module.at("sheet");
    sheet_.contentSize = {sheet.at("sheetContentWidth"), sheet.at("sheetContentHeight")};
    for (const auto& frame : sheet.at("frames")) {
        const Rect source{frame.at("x"), frame.at("y"), frame.at("width"), frame.at("height")};
        // A frame without the source fields counts as untrimmed: its offset falls back to 0 and
        // its full size to the stored one.
        sheet_.frames.push_back(
            {source,
             {frame.value("sourceX", 0.0), frame.value("sourceY", 0.0)},
             {frame.value("sourceWidth", source.width), frame.value("sourceHeight", source.height)}});
    }
    module.at("frameIndex").get_to(frameIndex_);
}

std::optional<int> SheetInfo::getFrameIndex(const std::string& name) const
{
    const auto found = frameIndex_.find(name);
    return found == frameIndex_.end() ? std::nullopt : std::optional(found->second);
}

Sheet::Sheet(const SheetInfo& info, std::shared_ptr<Texture> texture, device::Log& log)
    : info_(&info), texture_(std::move(texture)), log_(&log)
{
}

Picture Sheet::operator[](const std::string& name) const
{
    const auto index = info_->getFrameIndex(name);
    if (!index) {
        log_->write("Missing resource: frame " + name);
        return {name, true};
    }
    // Position 1 is frames[0]. A position outside the list makes at() throw.
    const auto& frame = info_->getSheet().frames.at(*index - 1);
    return {name, true, texture_, frame.source, frame.offset, frame.size};
}

} // namespace engine
