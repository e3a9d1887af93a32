/*
 * Gives the sleep aid's screens their common parts: the night sky, buttons, picker lines, heading
 * and volume slider. The sheet is loaded once in the constructor, and the helpers take their
 * frames from it. The slider acts on the mixer's master volume, so it affects more than a single
 * sound.
 */
#include "app/utilities/dozzle/nightScreen.hpp"

#include "engine/widgets/slider.hpp"

namespace app::dozzle {

using engine::Slider;

NightScreen::NightScreen(App& app)
    : Screen(app), sheet(loadSheet("utilities/dozzle/dozzle_tp", "img/utilities/dozzle/tp_dozzle.png"))
{
}

void NightScreen::addNightSky()
{
    addBackdrop(view(), _myColors.blanco);
    addBanner(view(), sheet["bg"], {_centerX, 150});
    addImage(view(), sheet["owlBg"], {_centerX + 35, 150});
}

Button& NightScreen::addControl(const std::string& frame, Place place, Action onRelease)
{
    return addButton(view(), sheet[frame], sheet[frame + "Over"], place, std::move(onRelease));
}

void NightScreen::addBackButton(Action onRelease)
{
    addButton(view(), ui("btnBack"), bottomLeft(20, 20), std::move(onRelease));
}

void NightScreen::addBand(double upper, double lower)
{
    // Both distances count downwards from the centre, so a line above it needs a negative one.
    for (const double y : {_centerY + upper, _centerY + lower})
        view().add<engine::Line>(Point{0, y}, Point{W, y}, 3, _myColors.gris);
}

void NightScreen::addHeading(std::string text)
{
    addText(view(), std::move(text), {.font = app._helvetica, .size = 40, .color = _myColors.negro},
            center(0, 120));
}

void NightScreen::addVolumeSlider(Place place)
{
    auto& slider = view().add<Slider>(250, 50, Slider::Colors{_myColors.turquesaOscuro, _myColors.lilaClaro});
    slider.place(place);
    slider.onChange = [this](int value) { sliderListener(value); };
}

void NightScreen::sliderListener(int value)
{
    // The cast keeps the fraction: half of the maximum gives 0.5, and the full value gives 1.
    stage.mixer.setMasterVolume(static_cast<double>(value) / Slider::maximum);
}

} // namespace app::dozzle
