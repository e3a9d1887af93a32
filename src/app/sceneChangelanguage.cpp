/*
 * Draws the language choice each time the scene has come on show and clears it on hiding, passing
 * on the name of the scene the user came from.
 */
#include "app/changeLang.hpp"
#include "app/lib/screen.hpp"

namespace app {
namespace {

class LanguageChooser : public Screen {
public:
    using Screen::Screen;

private:
    void show(Phase phase) override
    {
        if (phase == Phase::will)
            return;
        app.device.log.write(stage.scenes.previousName());
        showChangeLanguage(app, view(), stage.scenes.previousName());
    }

    void hide(Phase /*phase*/) override { view().clear(); }
};

} // namespace

void defineLanguageChooser(App& app)
{
    app.define<LanguageChooser>(scenes::languageChooser);
}

} // namespace app
