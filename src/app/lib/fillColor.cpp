#include "app/lib/fillColor.hpp"

#include "engine/stage.hpp"

#include <nlohmann/json.hpp>

namespace app::fillColor {
namespace {

engine::Color colorNamed(engine::Stage& stage, const std::string& name, Caller caller)
{
    const auto& colors = stage.library.module("zavu/memory/data/colors");
    if (!colors.contains(name))
        throw NoSuchColor(name, caller);
    const auto [red, green, blue] = colors[name].get<std::array<int, 3>>();
    return engine::rgb(red, green, blue);
}

} // namespace

void fill(engine::Shape& shape, const std::string& name, Caller caller)
{
    shape.setFill(colorNamed(shape.stage(), name, caller));
}

void fill(engine::Image& image, const std::string& name, Caller caller)
{
    image.setTint(colorNamed(image.stage(), name, caller));
}

void stroke(engine::Shape& shape, const std::string& name, Caller caller)
{
    shape.setStroke(colorNamed(shape.stage(), name, caller), shape.strokeWidth());
}

} // namespace app::fillColor
