#include "app/lib/gameControls.hpp"

#include "app/lib/helpers.hpp"

namespace app {
namespace {

constexpr int levelCount = 3;

/// From the screen's right edge to the button's.
double insetOf(int level)
{
    return 10 + 110 * (levelCount - level);
}

} // namespace

LevelButtons::LevelButtons(engine::Stage& stage, const Sheet& buttons, Picture marker,
                           const std::function<void(int)>& onLevel, const LevelRow& row)
    : Group(stage), row_(row)
{
    const Layout layout(stage.contentSize);
    for (const int level : row_.stacking) {
        const std::string frame = "btnLevel" + std::to_string(level);
        addButton(*this, buttons[frame + "Default"], buttons[frame + "Over"],
                  layout.topRight(insetOf(level), 10), curry1(onLevel, level));
    }
    marker_ = &add<Image>(std::move(marker));
    mark(1);
}

void LevelButtons::mark(int level)
{
    marker_->moveTo({stage().contentSize.width - row_.markerInsets.at(level - 1), 110});
}

LevelButtons& addLevelButtons(Group& parent, const App& app, const std::function<void(int)>& onLevel,
                              const LevelRow& row)
{
    return parent.add<LevelButtons>(app._imageSheet, app._imageSheet["owlLevel"], onLevel, row);
}

void addCornerButtons(Group& parent, const App& app, CornerActions actions)
{
    const Sheet& ui = app._imageSheet;
    addButton(parent, ui["btnBackRed"], app.bottomLeft(10, 10), std::move(actions.onBack));
    addButton(parent, ui["btnLanguage"], app.bottomLeft(120, 10), std::move(actions.onLanguage));
    addButton(parent, ui["btnPedagogic"], app.bottomRight(10, 10), std::move(actions.onInformation));
}

} // namespace app
