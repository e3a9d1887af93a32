/*
 * Defines the menu from which the games are entered. SectionMenu gets the function `games`, which
 * fills a section with the logo, the colour and one item per game.
 */
#include "app/lib/sectionMenu.hpp"

namespace app {
namespace {

Section games(App& app)
{
    const Sheet sheet = app.stage.library.sheet("zavu/sceneMenu_tp", "img/zavu/tp_sceneMenu.png");
    Section section = centredSection(app, sheet.info());
    section.logo = sheet["logoZavu"];
    section.captionColor = _myColors.rojoClaro;
    // Each id is also the key of the caption and the name of the picture's frame, so a new game
    // needs both under its id.
    for (const auto& [id, route] : {std::pair{"boing", scenes::boingMenu},
                                    {"draw", scenes::draw},
                                    {"count", scenes::count},
                                    {"puzzle", scenes::puzzle},
                                    {"memory", scenes::memory}})
        section.items.push_back({id, route, app.text("zavu/menuItems", id), sheet[id]});
    return section;
}

} // namespace

void defineGamesMenu(App& app)
{
    app.define<SectionMenu>(scenes::gamesMenu, games);
}

} // namespace app
