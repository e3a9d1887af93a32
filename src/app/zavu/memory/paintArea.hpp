#pragma once

#include "engine/display/image.hpp"

namespace app::memory {

/// A white part of the copy, for the child to colour.
class PaintArea : public engine::Image {
public:
    PaintArea(engine::Stage& stage, engine::Picture picture, std::string rightColor)
        : Image(stage, std::move(picture)), ok(std::move(rightColor))
    {
    }

    /// The names of its right colour and of the one that the child gave it.
    const std::string ok;
    std::string color;

    bool isPainted() const { return !color.empty(); }
    bool isPaintedOK() const { return color == ok; }
};

/// From the bottom up. They live as long as their colouring view.
using PaintAreas = std::vector<PaintArea*>;

/// The topmost area that shows at a point of the screen or, since some are narrower than a finger, the
/// nearest within reach. Null if there is none.
PaintArea* areaAt(const PaintAreas& areas, engine::Point point);

} // namespace app::memory
