/*
 * Holds the table of flashcard decks and derives from each row its scene name, menu items and
 * voice file paths. The folder ties these together, as it is part of every path and name built
 * here.
 */
#include "app/flashcards/decks.hpp"

#include <algorithm>

namespace app::flashcards {

std::vector<Deck> allDecks()
{
    using VoiceCode = Deck::VoiceCode;
    // A card with one string uses it for its image too; a second string names a different frame. A
    // row here is enough to get a scene defined, but the flashcards menu has its own list, whose
    // id must equal the folder.
    return {
        {.folder = "colors",
         .cards = {{"red"}, {"blue"}, {"green"}},
         .showsNeighbours = true,
         .logsSoundSetting = true},
        {.folder = "numbers",
         .cards = {{"1", "_1"}, {"2", "_2"}, {"3", "_3"}},
         .voiceCode = VoiceCode::unchanged,
         .hasWords = false},
        {"animals", {{"dog"}, {"cat"}, {"bird"}}},
        {"food", {{"apple"}, {"banana"}, {"strawberry", "strewberry"}}},
        {"christmas", {{"star"}, {"christmastree", "tree"}, {"ornaments"}}},
        {"shapes", {{"square"}, {"triangle"}, {"circle"}}},
        {"transports", {{"car"}, {"motorcycle"}, {"bike"}}},
        {"body", {{"face"}, {"eyes"}, {"nose"}}},
        {.folder = "abc", .cards = {{"A"}, {"B"}, {"C"}}, .voiceCode = VoiceCode::english, .hasWords = false},
    };
}

std::string deckScene(const std::string& folder)
{
    // Both the definition of a deck's scene and the menu's route to it use this, so the two names
    // cannot drift apart.
    return "flashcards/" + folder + "/sceneMenu";
}

std::vector<myScroll::Item> Deck::menuItems() const
{
    const std::string words = hasWords ? "flashcards/" + folder + "/menuItems" : "";
    std::vector<myScroll::Item> items;
    items.reserve(cards.size());
    for (const Card& card : cards)
        items.push_back({card.id, card.image, words});
    return items;
}

std::string Deck::voiceFile(const std::string& cardId, const std::string& language) const
{
    // For the card "red" in "colors", the language "pt-BR" gives
    // "snd/flashcards/colors/pt-br_red.mp3". The numbers deck would keep "pt-BR", and the abc deck
    // uses "en" for every language.
    std::string code = voiceCode == VoiceCode::english ? "en" : language;
    // Taking each letter as unsigned keeps the argument of tolower in its valid range.
    if (voiceCode == VoiceCode::lowerCased)
        std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return "snd/flashcards/" + folder + "/" + code + "_" + cardId + ".mp3";
}

} // namespace app::flashcards
