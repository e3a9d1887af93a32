/*
 * Offers the two item sets of the bouncing game and starts it with the chosen one. The set's name
 * travels as the "itemType" parameter, from which the game builds its sheet, picture and sound
 * names.
 */
#include "app/lib/screen.hpp"

namespace app {
namespace {

constexpr double tileOffset = 202;

class ModeMenu : public Screen {
public:
    using Screen::Screen;

private:
    void create() override
    {
        addBackground(view(), "img/fillbackground.png");
        addTile("animals", center(-tileOffset, 0));
        addTile("transports", center(tileOffset, 0));
        addButton(view(), ui("btnBackRed"), bottomLeft(10, 10), [this] {
            enter(scenes::gamesMenu);
        }).scaleTo({83, 83});
    }

    void show(Phase /*phase*/) override { app._lastScene = scenes::gamesMenu; }

    void addTile(const std::string& itemType, Point at)
    {
        const Sheet tiles = loadSheet("zavu/boing/menu_tp", "img/zavu/boing/tp_menu.png");
        // One string picks both the tile's picture and the set to play, so "animals" needs a
        // "menu-animals" in the sheet. It is captured by value because the tap comes after this
        // call has ended.
        addButton(view(), tiles["menu-" + itemType], at, withClick([this, itemType] { play(itemType); }));
    }

    void play(const std::string& itemType)
    {
        app._lastScene = scenes::boing;
        stage.scenes.enter(scenes::boing, {{{"itemType", itemType}}, engine::SceneManager::defaultFade});
    }
};

} // namespace

void defineCoordinationMenu(App& app)
{
    app.define<ModeMenu>(scenes::boingMenu);
}

} // namespace app
