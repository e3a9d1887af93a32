#include "app/zavu/memory/data/memoryLevels.hpp"

#include "engine/stage.hpp"

#include <nlohmann/json.hpp>

namespace app::memory {
namespace {

/// The table holds offsets from the content centre, and null for a layer that stays out of sight.
engine::Point pointOf(const nlohmann::json& offset, engine::Size content)
{
    if (offset.is_null())
        return {-content.width, -content.height};
    return content.center() + engine::Point{offset.at("x"), offset.at("y")};
}

} // namespace

LevelRecord levelRecord(engine::Stage& stage, int key)
{
    const auto& entry = stage.library.module("zavu/memory/data/memoryLevels").at(std::to_string(key));
    LevelRecord record{.colors = entry.at("colors"),
                       .back = pointOf(entry.at("back"), stage.contentSize),
                       .front = pointOf(entry.at("front"), stage.contentSize)};
    for (const auto& area : entry.at("paint"))
        record.paint.push_back({pointOf(area, stage.contentSize), area.at("ok")});
    return record;
}

} // namespace app::memory
