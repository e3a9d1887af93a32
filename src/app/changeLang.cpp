/*
 * Builds the language panel: a sideways strip of language tiles, with buttons that leave without
 * choosing. A tile sets the app's language and direction, then hands over to the action built in
 * showChangeLanguage(), which removes the panel and either enters the return scene or refreshes
 * the screen beneath.
 */
#include "app/changeLang.hpp"

#include "app/scenes.hpp"

namespace app {
namespace {

void addTiles(App& app, Group& panel, const Sheet& sheet, const Action& afterChoice)
{
    Scroller& strip = addScroller(panel, {0, 150, app.W, app.H * 2 / 3 + 10}, engine::Axis::horizontal);
    // Tiles stand in pairs, 500 units a column, so 260 each leaves some room. Ten languages give
    // 2800, while their last column is centred at 2300.
    strip.setContentLength(260.0 * languages.size() + 200);
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const auto column = static_cast<int>(i / 2);
        // Even indices go in the upper row and odd ones 250 below: index 5 lands in column 2, at x
        // 1300, in the lower row.
        const Point place{500.0 * column + 300, i % 2 == 0 ? app._centerY - 250 : app._centerY};
        strip.makeTile(addButton(strip.content(), sheet[languages.at(i).img], place, {}),
                       [&app, i, afterChoice] {
                           // The order matters: isRTL() reads the new language, and the screen
                           // shown by afterChoice() must find both settled.
                           app.language = languages.at(i).code;
                           app.isRTL();
                           afterChoice();
                       });
    }
}

} // namespace

Group& showChangeLanguage(App& app, Group& parent, const std::string& returnScene, Action updateText)
{
    Group& panel = parent.add<Group>();
    panel.onTouch = [](const Touch&) { return true; }; // In place, it lies over another screen's buttons.
    const auto clickAndEnter = [&app, &panel](const std::string& scene) {
        // The scene name is copied, since the reference is gone by the time the button is pressed.
        return [&app, &panel, scene] {
            app.playSndClickButton();
            panel.remove();
            app.stage.scenes.enter(scene);
        };
    };

    const Sheet sheet = app.stage.library.sheet("changelanguage_tp", "img/tp_changelanguage.png");
    addBackground(panel, "img/fillbackground.png");
    addImage(panel, sheet["languages-logo"], app.top(10));
    addButton(panel, app._imageSheet["btnHome"], app.bottomLeft(10, 10), clickAndEnter(scenes::hub));
    // With the hub as return scene, the home button already leads there.
    if (!returnScene.empty() && returnScene != scenes::hub)
        addButton(panel, app._imageSheet["btnBack"], app.bottomLeft(120, 10), clickAndEnter(returnScene));
    addTiles(app, panel, sheet, [&app, &panel, returnScene, updateText = std::move(updateText)] {
        panel.remove();
        if (returnScene.empty())
            updateText();
        else
            app.stage.scenes.enter(returnScene);
    });
    return panel;
}

} // namespace app
