/*
 * Asks for a rating through a panel with a title, three answers and two blinking figures. Two of
 * the answers open the gate with different options, and the third only hides the overlay. Texts
 * come from one translation table and pictures from one sheet, which is loaded with the object and
 * so is ready when create() runs.
 */
#include "app/lib/prompt.hpp"

namespace app {
namespace {

constexpr double buttonWidth = 380;
constexpr double blinkCycle = 2000;

class RatePrompt : public Prompt {
public:
    using Prompt::Prompt;

private:
    void create() override
    {
        addPanel(_myColors.lilaClaro);
        addText(view(), text("title"), {app._chalkboardBold, 40, _myColors.lilaOscuro},
                {_centerX, panel.y + 55});
        addText(view(), text("header"), {app._chalkboardBold, 27, _myColors.grisOscuro, panel.width - 50},
                {_centerX, panel.y + 125});

        // The answers stand 62 apart, at -45, 17 and 79 from the centre.
        addAnswer("rateUsButton", _myColors.turquesaOscuro, -45, [this] {
            app._appName = "kivo";
            openGate("purchaseApp");
        });
        addAnswer("laterButton", _myColors.lila, 17, [this] { hideOverlay(); });
        addAnswer("emailUsButton", _myColors.rojo, 79, [this] { openGate(9); });

        addFigure("greentriangle", "closedeyestriangle", "openeyestriangle", -panel.width / 4);
        addFigure("happyfigures", "eyesopenhappyfigures", "eyesclosedhappyfigures", panel.width / 4);
    }

    std::string text(const std::string& key) const { return app.text("sceneOverlayRate_i18n", key); }

    void addAnswer(const std::string& key, Color color, double dy, Action action)
    {
        addTextButton(text(key), buttonWidth, color, center(0, dy), withClick(std::move(action)));
    }

    // The eyes are a two-frame sprite laid exactly over the body, so they must be added after it.
    // The order of the frames matters: one figure starts with its eyes closed and the other with
    // them open, so they do not blink in step.
    void addFigure(const char* body, const char* firstEyes, const char* secondEyes, double dx)
    {
        const Point place{_centerX + dx, panel.bottom() - 72};
        addImage(view(), sheet_[body], place);
        auto& eyes = view().add<Sprite>(std::vector{sheet_[firstEyes], sheet_[secondEyes]}, blinkCycle);
        eyes.moveTo(place);
        eyes.play();
    }

    const Sheet sheet_ = loadSheet("sceneOverlayRate_tp", "img/popupRateUs/tp_overlayRate.png");
};

} // namespace

void defineRatePrompt(App& app)
{
    app.define<RatePrompt>(scenes::rate);
}

} // namespace app
