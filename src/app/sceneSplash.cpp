/*
 * Shows the opening picture and moves on to the hub five seconds after the scene has fully
 * appeared. The saved data is loaded on creation, so that the visit counter raised in show()
 * builds on the stored value before it is saved again. The picture is built in the first phase of
 * show() and cleared in hide(), so each showing starts from an empty view.
 */
#include "app/lib/screen.hpp"

namespace app {
namespace {

constexpr double splashTime = 5000;

class Splash : public Screen {
public:
    using Screen::Screen;

private:
    void create() override
    {
        app.device.log.write("create splash");
        app._myData.load();
    }

    void show(Phase phase) override
    {
        app._lastScene = scenes::splash;
        if (phase == Phase::will) {
            addPicture();
            return;
        }
        // Past the early return above, so one showing counts once and not once per phase.
        app._myData.increment("register/times");
        app._myData.save();
        hubTimer_ = view().after(splashTime, [this] { enter(scenes::hub); });
    }

    void hide(Phase /*phase*/) override
    {
        // Without this, the timer could still enter the hub after the scene has been left.
        hubTimer_.cancel();
        view().clear();
    }

    void addPicture()
    {
        const Sheet sheet = loadSheet("sceneSplash_tp", "img/tp_splash.png");
        addBackground(view(), "img/fillbackground.png");
        addImage(view(), sheet["logo"], center());
        addBlinkingOwl(view(), sheet, "owlGreen", 2000, center(-140, -58)).play();
        addBlinkingOwl(view(), sheet, "owlRed", 2000, center(0, -58)).play();
        addBlinkingOwl(view(), sheet, "owlPurple", 5500, center(140, -58)).play();
        addText(view(), app.text("sceneSplash_i18n", "title"),
                {app._chalkboardBold, 30, _myColors.lilaOscuro}, center(0, 160));
        addText(view(), app.text("sceneSplash_i18n", "title2"), {app.CHALKBOARD, 30, _myColors.grisOscuro},
                center(0, 208));
    }

    Task hubTimer_;
};

} // namespace

void defineSplash(App& app)
{
    app.define<Splash>(scenes::splash);
}

} // namespace app
