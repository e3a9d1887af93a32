/*
 * Describes the flashcards menu as a section of items, one per row of a fixed table. Each row
 * becomes an item that leads either to a deck's scene or, by way of a gate option, out of the app.
 * The captions are looked up in the app's current language while the section is being built.
 */
#include "app/flashcards/decks.hpp"
#include "app/lib/helpers.hpp"
#include "app/lib/sectionMenu.hpp"

namespace app {
namespace {

struct Entry {
    const char* id;
    /// Set for an entry that leads out of the app; the others open the deck of their id.
    const char* gateOption = nullptr;
};

// Items are added to the menu in this order. The size must follow the number of rows: too many do
// not compile, but too few would leave entries with a null id.
constexpr std::array<Entry, 11> entries{{
    {"colors"},
    {"numbers"},
    {"animals"},
    {"youtube", "youtube"},
    {"food"},
    {"christmas"},
    {"shapes"},
    {"transports"},
    {"lumora", "store_lumora"},
    {"body"},
    {"abc"},
}};

MenuItem menuItem(App& app, const Entry& entry)
{
    // The "colors" entry is routed to "flashcards/colors/sceneMenu", while "youtube" has no deck
    // and keeps its bare id as the route.
    MenuItem item{.id = entry.id,
                  .route = entry.gateOption != nullptr ? entry.id : flashcards::deckScene(entry.id),
                  .name = app.text("flashcards/menuItems", entry.id),
                  .tile =
                      app.stage.library.image("img/flashcards/icons/img" + firstToUpper(entry.id) + ".png")};
    if (entry.gateOption != nullptr)
        item.gateOption = entry.gateOption;
    return item;
}

Section flashcardsSection(App& app)
{
    Section section = centredSection(app, app.stage.library.sheetInfo("flashcards/sceneMenu_tp"));
    section.logo = app._imageSheet["logoFlashcards"];
    section.captionColor = _myColors.verdeOscuro;
    section.isChoosersBackTarget = true;
    section.logsRoute = true;
    for (const Entry& entry : entries)
        section.items.push_back(menuItem(app, entry));
    return section;
}

} // namespace

void defineFlashcardsMenu(App& app)
{
    // Passes the function, not a finished section, so the captions are not fixed in the language
    // that is current when the scenes are defined.
    app.define<SectionMenu>(scenes::flashcardsMenu, flashcardsSection);
}

} // namespace app
