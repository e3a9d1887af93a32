/*
 * Shows seven language tiles and a back button. A tap on a tile sets the app's language and
 * returns to the scene that was shown before, while the back button returns without a change. The
 * tiles come from one table, so a further language is a further row plus its two frames in the
 * sheet.
 */
#include "app/story/shake/storyScreen.hpp"

#include <array>

namespace app {
namespace {

struct Tile {
    const char* frame;
    const char* code;
    /// The middle of its left edge, from the centre.
    Point place;
};

// The array size is part of the type and must grow with the rows. Each frame needs a partner in
// the sheet whose name ends in "Over", such as "englishOver".
constexpr std::array<Tile, 7> tiles{{
    {"english", "en", {-550, 0}},
    {"deutsch", "de", {-270, 0}},
    {"french", "fr", {10, 0}},
    {"portugues", "pt", {300, 0}},
    {"español", "es", {-550, 200}},
    {"catala", "ca", {-270, 200}},
    {"italiano", "it", {10, 200}},
}};

/// The story maker's own picker. No screen leads here: their buttons open the app's language chooser.
class StoryLanguagePicker : public story::StoryScreen {
public:
    using StoryScreen::StoryScreen;

private:
    void create() override
    {
        const Sheet sheet = loadSheet("story/shake/language_tp", "story/shake/img/tp_language.png");
        addPage();
        addImage(view(), sheet["bgLang"], center(0, 130));
        addPhrase(-180);
        for (const Tile& tile : tiles)
            addButton(view(), sheet[tile.frame], sheet[std::string(tile.frame) + "Over"],
                      {center() + tile.place, anchors::left}, withClick([this, &tile] {
                          // The language is set before the scene changes, so the next scene can
                          // fetch its texts in it. Holding the tile by reference is sound, because
                          // the table lives as long as the program.
                          app.language = tile.code;
                          goBack();
                      }));
        addButton(view(), sheet["btnBack"], bottomRight(10, 10), withClick([this] { goBack(); }));
    }

    void show(Phase phase) override
    {
        if (phase == Phase::did)
            app.analytics.logEvent("Screen_sceneLang");
    }

    void goBack() const { enter(stage.scenes.previousName()); }
};

} // namespace

void defineStoryLanguagePicker(App& app)
{
    app.define<StoryLanguagePicker>("story/shake/sceneLang");
}

} // namespace app
