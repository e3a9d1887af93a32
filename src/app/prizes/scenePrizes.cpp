/*
 * Shows two colouring pages as buttons and mails the chosen one. A press opens the gate and stores
 * the page's path, and afterOverlay() reads that path to compose the mail, so the two share
 * chosenPage_.
 */
#include "app/lib/myPdf.hpp"
#include "app/lib/screen.hpp"
#include "app/prizes/allPrizesData.hpp"

namespace app {
namespace {

class Gallery : public Screen {
public:
    using Screen::Screen;

    void afterOverlay() override { showPopup(chosenPage_); }

private:
    void show(Phase phase) override
    {
        // Set in both phases, as it stands before the check; the back button reads it when
        // pressed.
        app._lastScene = scenes::hub;
        if (phase == Phase::did)
            return;
        // The page is drawn before it appears, and clearing first keeps a second visit from
        // stacking another set of buttons on the old one.
        view().clear();
        addImage(view(), "img/bgPrizes.png", center()).scaleTo({W, H});
        addButton(view(), ui("btnBackRed"), bottomLeft(10, 10), [this] { enter(app._lastScene); });
        addPage("img/coloreables/christmas.png", _myPdf.christmas.front(), center(-280, 0));
        addPage("img/coloreables/halloween.png", _myPdf.halloween.front(), center(280, 0));
    }

    void addPage(const std::string& preview, const char* pdf, Point place)
    {
        addButton(view(), stage.library.image(preview), place, [this, pdf] {
            openGate(7);
            chosenPage_ = pdf;
        });
        addImage(view(), "img/coloreables/btnDownload.png", place).setScale(0.6);
    }

    void showPopup(const std::string& pdf) const
    {
        app.device.launcher.openMail({.cc = app.device.config.text("maker/contactAddress"),
                                      .subject = app.text(prizeTranslation, "subject"),
                                      .attachment = app.device.resources / pdf});
    }

    std::string chosenPage_;
};

} // namespace

void defineGallery(App& app)
{
    app.define<Gallery>(scenes::gallery);
}

} // namespace app
