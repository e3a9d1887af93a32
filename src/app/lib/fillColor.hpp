#pragma once

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"

#include <experimental/source_location>
#include <stdexcept>

/// Colours objects by the names of the memory game's colour table.
namespace app::fillColor {

/// The standard one is beyond the clang-tidy of Debian 12.
using Caller = std::experimental::source_location;

struct NoSuchColor : std::invalid_argument {
    NoSuchColor(const std::string& name, Caller caller)
        : std::invalid_argument("No such color: " + name), where(caller)
    {
    }

    /// The call that supplied the name.
    Caller where;
};

void fill(engine::Shape& shape, const std::string& name, Caller caller = Caller::current());
/// Tints it.
void fill(engine::Image& image, const std::string& name, Caller caller = Caller::current());
void stroke(engine::Shape& shape, const std::string& name, Caller caller = Caller::current());

} // namespace app::fillColor
