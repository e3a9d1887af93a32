#pragma once

#include "engine/geometry.hpp"

#include <string>
#include <vector>

namespace engine {
class Stage;
}

namespace app::memory {

inline constexpr int levelCount = 3;
inline constexpr int screensPerLevel = 8;

constexpr int levelKey(int level, int screen)
{
    return level * 10 + screen;
}

/// One screen. Its points are the centres of the copy's layers, before a view's own offset.
struct LevelRecord {
    struct Paint {
        engine::Point at;
        /// The name of the right colour.
        std::string ok;
    };

    /// The names of the swatches, in the tray's order.
    std::vector<std::string> colors;
    engine::Point back;
    std::vector<Paint> paint;
    engine::Point front;
};

LevelRecord levelRecord(engine::Stage& stage, int key);

} // namespace app::memory
