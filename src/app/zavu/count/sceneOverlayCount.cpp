/*
 * Shows a panel with a single checkbox; toggling it either way closes the overlay and writes the
 * new state to the device log.
 */
#include "app/lib/screen.hpp"

namespace app {
namespace {

class TestOverlay : public Screen {
public:
    using Screen::Screen;

private:
    void create() override
    {
        addRect(view(), {W - 100, H - 100}, _myColors.grisAlphaClaro, center(), 20);
        auto& radio =
            view().add<engine::Checkbox>(Size{80, 80}, stage.library.image("img/zavu/count/radioOff.png"),
                                         stage.library.image("img/zavu/count/radioOn.png"));
        radio.moveTo(center());
        radio.onToggle = [this](bool on) {
            hideOverlay();
            app.device.log.write(std::string("Switch with ID 'Checkbox' is on: ") + (on ? "true" : "false"));
        };
    }
};

} // namespace

void defineCountingTestOverlay(App& app)
{
    app.define<TestOverlay>("zavu/count/sceneOverlayCount");
}

} // namespace app
