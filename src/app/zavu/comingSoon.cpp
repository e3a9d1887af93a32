/*
 * Shows a placeholder picture with buttons to the hub and the language chooser, and records the
 * hub as the last scene whenever it is shown.
 */
#include "app/lib/screen.hpp"

namespace app {
namespace {

class ComingSoon : public Screen {
public:
    using Screen::Screen;

private:
    void create() override
    {
        addBackground(view(), "img/fillbackground.png");
        addButton(view(), ui("btnHome"), bottomLeft(10, 10), [this] { enter(scenes::hub); });
        addButton(view(), ui("btnLanguage"), bottomLeft(120, 10), [this] { enter(scenes::languageChooser); });
        addImage(view(), "img/comingSoon.png", center());
    }

    void show(Phase /*phase*/) override { app._lastScene = scenes::hub; }
};

} // namespace

void defineComingSoon(App& app)
{
    app.define<ComingSoon>("zavu/comingSoon");
}

} // namespace app
