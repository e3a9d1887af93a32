#pragma once

#include "app/scroll/myScroll.hpp"

namespace app::flashcards {

/// What one deck has of its own.
struct Deck {
    /// The language code in the names of its voice files.
    enum class VoiceCode { lowerCased, unchanged, english };

    struct Card {
        /// The stem of its voice files, and its key in the deck's word table.
        std::string id;
        /// Its frame in the deck's sheet.
        std::string image = id;
    };

    std::string folder;
    std::vector<Card> cards;
    VoiceCode voiceCode = VoiceCode::lowerCased;
    /// Without words its cards are only spoken, and have no caption.
    bool hasWords = true;
    /// The cards stand so close that the neighbours show, washed out, at the screen's edges.
    bool showsNeighbours = false;
    bool logsSoundSetting = false;

    std::vector<myScroll::Item> menuItems() const;
    std::string voiceFile(const std::string& cardId, const std::string& language) const;
};

std::vector<Deck> allDecks();

std::string deckScene(const std::string& folder);

} // namespace app::flashcards
