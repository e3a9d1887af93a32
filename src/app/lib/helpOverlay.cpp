#include "app/lib/helpOverlay.hpp"

#include "app/lib/screen.hpp"

namespace app {
namespace {

constexpr double panelMargin = 50;
constexpr double fadeTime = 300;
constexpr Size checkboxSize{50, 50};

class HelpScreen : public Screen {
public:
    HelpScreen(App& app, HelpOverlay (*describe)(const App&))
        : Screen(app), help_(describe(app)), sheet_(loadSheet(help_.sheetModule, help_.sheetImage))
    {
    }

private:
    void create() override
    {
        addRect(view(), {W - 2 * panelMargin, H - 2 * panelMargin}, _myColors.grisAlphaClaro, center(), 20);
        if (help_.stacking == HelpOverlay::Stacking::hintsUnderBars) {
            addHintsInLayers();
            addBars();
        } else {
            addBars();
            addHintsInTurn();
        }
    }

    void show(Phase phase) override
    {
        if (phase == Phase::did)
            app.analytics.logEvent(help_.analyticsEvent);
    }

    void addHintsInLayers()
    {
        for (const auto& hint : help_.hints)
            addPiece(hint.cloud);
        for (const auto& hint : help_.hints)
            addPiece(hint.arrow);
        for (const auto& hint : help_.hints)
            addLabel(view(), hint.label);
    }

    void addHintsInTurn()
    {
        for (const auto& hint : help_.hints) {
            addPiece(hint.cloud);
            addLabel(view(), hint.label);
            addPiece(hint.arrow);
        }
    }

    void addBars()
    {
        addBar(help_.closeBar).onTouch = whenTouchEnds(withClick([this] {
            app._myData.save();
            hideOverlay(fadeTime);
        }));
        addBar(help_.checkboxBar);

        auto& checkbox = view().add<engine::Checkbox>(checkboxSize, sheet_["checkbox"], sheet_["checkedbox"]);
        checkbox.place(help_.checkbox);
        checkbox.onToggle = [this](bool ticked) {
            app.playSndClickButton();
            app._myData.setFlag(help_.dontShowAgainFlag, ticked);
        };
    }

    Group& addBar(const HelpOverlay::Bar& bar)
    {
        auto& group = view().add<Group>();
        addRect(group, bar.size, bar.color, bar.at, bar.cornerRadius);
        addLabel(group, bar.label);
        return group;
    }

    void addPiece(const HelpOverlay::Piece& piece)
    {
        Image& image = addImage(view(), sheet_[piece.frame], piece.at);
        image.rotation = piece.rotation;
        image.xScale = piece.mirrored ? -1 : 1;
    }

    void addLabel(Group& parent, const HelpOverlay::Label& label)
    {
        addText(parent, app.text(help_.texts, label.key), label.style, label.at);
    }

    const HelpOverlay help_;
    const Sheet sheet_;
};

} // namespace

void defineHelpOverlay(App& app, const std::string& scene, HelpOverlay (*describe)(const App&))
{
    app.define<HelpScreen>(scene, describe);
}

} // namespace app
