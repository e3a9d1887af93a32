#include "app/utilities/dozzle/nightScreen.hpp"

namespace app::dozzle {
namespace {

/// The screen for a tune of one's own. Nothing leads here, and only Back and the slider act.
class OwnTune : public NightScreen {
public:
    using NightScreen::NightScreen;

private:
    void create() override
    {
        addNightSky();
        addControl("btnTuneBig", center());
        addControl("btnPause", center(200, 240));
        addControl("btnStart", center(50, 240));
        addControl("btnNota", {center(-250, 240), anchors::left});
        addBackButton([this] { enter(scenes::sleepAid); });
        addVolumeSlider({_centerX + 125, H - 40, anchors::bottom});
        addHeading("Select your tune from your gallery");
    }
};

} // namespace
} // namespace app::dozzle

void app::defineOwnTune(App& app)
{
    app.define<dozzle::OwnTune>("utilities/dozzle/sceneTune");
}
