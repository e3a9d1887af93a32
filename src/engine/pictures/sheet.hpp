#pragma once

#include "device/log.hpp"
#include "engine/pictures/picture.hpp"

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace engine {

/// A sprite-sheet module: where the frames stand in a packed image.
class SheetInfo {
public:
    struct Frame {
        Rect source;
        Point offset;
        Size size;
    };
    struct Layout {
        std::vector<Frame> frames;
        Size contentSize{1, 1};
    };

    /// A module that is missing gives a sheet without frames.
    explicit SheetInfo(const nlohmann::json& module);

    const Layout& getSheet() const { return sheet_; }
    /// The frame's position, counted from 1.
    std::optional<int> getFrameIndex(const std::string& name) const;

private:
    Layout sheet_;
    std::map<std::string, int> frameIndex_;
};

/// A sprite-sheet module with its image. Cheap to copy.
class Sheet {
public:
    Sheet(const SheetInfo& info, std::shared_ptr<Texture> texture, device::Log& log);

    const SheetInfo& info() const { return *info_; }
    /// A name that the sheet lacks is logged, and gives a picture that shows nothing.
    Picture operator[](const std::string& name) const;

private:
    const SheetInfo* info_;
    std::shared_ptr<Texture> texture_;
    device::Log* log_;
};

} // namespace engine
