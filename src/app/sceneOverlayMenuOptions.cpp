/*
 * Draws a small options panel with three rows and a close button. Each row opens the gate with its
 * own option, and the gate decides what follows. All positions are taken from the panel's centre,
 * so the panel moves as one piece.
 */
#include "app/lib/screen.hpp"

namespace app {
namespace {

constexpr Size panelSize{350, 500};
constexpr double frameWidth = 15;
// The frame is taken off on both sides: 350 - 30 = 320 wide and 500 - 30 = 470 high. Three rows of
// 110 take 330 of that height.
constexpr Size innerSize{panelSize.width - 2 * frameWidth, panelSize.height - 2 * frameWidth};
constexpr Size rowSize{innerSize.width - 16, 110};

class OptionsOverlay : public Dialog {
public:
    using Dialog::Dialog;

private:
    void create() override
    {
        addRect(view(), panelSize, _myColors.verdeSettings, center_, 30);
        addRect(view(), innerSize, _myColors.blanco, center_, 18).setStroke(_myColors.verdeOscuro, 3);
        addRow(-1, "conditions", app.text("sceneOverlayMenuOptions_i18n", "privacy"), 6);
        addRow(0, "btnFacebook", "Like us", 4);
        addRow(1, "btnYoutube", "Subscribe", "youtube");
        addButton(view(), ui("btnClosePrize"), center_ + Point{innerSize.width / 2, -innerSize.height / 2},
                  withClick([this] { hideOverlay(); }));
    }

    // Rows are counted from the middle one: -1 lies 110 above the centre and 1 lies 110 below it.
    void addRow(int rowsBelowCenter, const char* icon, const std::string& label, const Parameter& option)
    {
        auto& row = view().add<Button>(rowSize);
        row.moveTo(center_ + Point{0, rowsBelowCenter * rowSize.height});
        row.onRelease = withClick([this, option] { openGate(option); });

        // Added before the icon and the label so that they are drawn over it. The handler below
        // keeps a reference to it, so it must not be removed while the row can still be pressed.
        auto& tint = addRect(row, rowSize, _myColors.lilaClaro, rowSize.center(), 14);
        tint.visible = false;
        row.onPressedChanged = [&tint](bool pressed) { tint.visible = pressed; };

        addImage(row, ui(icon), {40, rowSize.height / 2}).scaleTo({50, 50});
        addText(row, label,
                {.font = app.CHALKBOARD,
                 .size = 25,
                 .color = _myColors.grisOscuro,
                 .width = 215,
                 .align = engine::Align::left,
                 .maxHeight = rowSize.height},
                {80, rowSize.height / 2, anchors::left});
    }

    /// The panel hangs below the hub's options button.
    const Point center_ =
        _referencePoint.TopRight + Point{-30 - panelSize.width / 2, 140 + panelSize.height / 2};
};

} // namespace

void defineOptionsOverlay(App& app)
{
    app.define<OptionsOverlay>(scenes::options);
}

} // namespace app
