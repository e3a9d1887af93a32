#include "app/lib/prompt.hpp"

namespace app {
namespace {

Color darker(Color color)
{
    constexpr double shade = 0.8;
    return {color.red * shade, color.green * shade, color.blue * shade};
}

} // namespace

void Prompt::addPanel(Color color)
{
    addBackdrop(view(), _myColors.grisAlphaOscuro);
    addRect(view(), {panel.width, panel.height}, color, panel.center(), 30);
}

void Prompt::addTextButton(const std::string& label, double width, Color color, Point place, Action onRelease)
{
    const Size size{width, 50};
    auto& button = view().add<Button>(size);
    button.moveTo(place);
    auto& face = addRect(button, size, color, size.center(), size.height / 2);
    addText(button, label,
            {.font = app.CHALKBOARD, .size = 28, .color = _myColors.blanco, .maxWidth = width - 30},
            size.center());
    button.onPressedChanged = [&face, color](bool pressed) { face.setFill(pressed ? darker(color) : color); };
    button.onRelease = std::move(onRelease);
}

} // namespace app
