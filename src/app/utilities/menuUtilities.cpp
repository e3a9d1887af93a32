/*
 * Describes the utilities menu, whose single tile leads to the sleep scene, as data for the shared
 * SectionMenu, which is given the function rather than a finished Section.
 */
#include "app/lib/sectionMenu.hpp"

namespace app {
namespace {

Section utilities(App& app)
{
    const Sheet sheet =
        app.stage.library.sheet("utilities/menuUtilities_tp", "img/utilities/tp_menuUtilities.png");
    const Picture tile = sheet["sleep"];
    return {.logo = sheet["logoUtilities"],
            .items = {{"sleep", scenes::sleepAid, "Dozzle", tile}},
            .captionColor = _myColors.mostazaBuena,
            .stripTop = 200,
            .stripHeight = app.H * 2 / 3 - 50,
            .tileY = tile.size.height / 2,
            .captionY = 450,
            .tileSpacing = (app.H / 2 - 50) + (app.W / 2 - 200),
            .buttonsClick = false,
            .analyticsEvent = ""};
}

} // namespace

void defineUtilitiesMenu(App& app)
{
    app.define<SectionMenu>(scenes::utilitiesMenu, utilities);
}

} // namespace app
