#pragma once

#include "engine/display/displayList.hpp"
#include "engine/pictures/surface.hpp"

namespace engine {

/// Scales the content by one factor so that all of it shows, and centres it on the screen.
Transform letterbox(Size content, Size screen);

/// Keeps a surface showing the stage, by painting only where this frame differs from the last.
class Renderer {
public:
    explicit Renderer(Stage& stage) : stage_(stage) {}

    /// Returns the areas that were painted: none while nothing changes.
    std::vector<Rect> paint(const Surface& screen);
    /// The surface no longer holds the last frame.
    void invalidate() { screenSize_ = {}; }

private:
    std::vector<Rect> findDamage(std::vector<DisplayItem>& items) const;

    Stage& stage_;
    Size screenSize_;
    std::vector<DisplayItem> shown_;
};

} // namespace engine
