#pragma once

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"

#include <source_location>
#include <stdexcept>

/// Colours objects by the names of the memory game's colour table.
namespace app::fillColor {

struct NoSuchColor : std::invalid_argument {
    NoSuchColor(const std::string& name, std::source_location caller)
        : std::invalid_argument("No such color: " + name), where(caller)
    {
    }

    /// The call that supplied the name.
    std::source_location where;
};

void fill(engine::Shape& shape, const std::string& name,
          std::source_location caller = std::source_location::current());
/// Tints it.
void fill(engine::Image& image, const std::string& name,
          std::source_location caller = std::source_location::current());
void stroke(engine::Shape& shape, const std::string& name,
            std::source_location caller = std::source_location::current());

} // namespace app::fillColor
