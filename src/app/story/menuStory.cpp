/*
 * Describes the story section for the shared SectionMenu: one tile, which leads to the story
 * maker's splash. The function itself is handed over at registration, not a finished Section.
 */
#include "app/lib/sectionMenu.hpp"

namespace app {
namespace {

Section stories(App& app)
{
    const Sheet sheet = app.stage.library.sheet("story/menuStory_tp", "img/story/tp_menuStory.png");
    Section section = centredSection(app, sheet.info());
    section.logo = sheet["logoStory"];
    section.items = {{"shake", scenes::storySplash, "talespin", sheet["shake"]}};
    section.captionColor = _myColors.lilaTxtAsk;
    section.stripTop = 0;
    // Together with stripTop = 0 this makes the strip cover the full height of the screen.
    section.stripHeight = app.H;
    section.tileY = app._centerY + 50;
    section.captionY = app._centerY + 300;
    section.locked = true;
    section.buttonsOverStrip = true;
    section.isChoosersBackTarget = true;
    return section;
}

} // namespace

void defineStoryMenu(App& app)
{
    app.define<SectionMenu>(scenes::storyMenu, stories);
}

} // namespace app
