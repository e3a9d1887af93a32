/*
 * Walks one player through several screens in the language under test and looks for small letters
 * where capitals should stand. Reader functions drive the screens and sort the texts they meet
 * into two lists of a Shown: texts that must be in capitals throughout, and texts that need a
 * capital only at the start. The parameterized test then filters both lists with the matching
 * check and expects nothing to be left. The readers share one player, so each starts by entering
 * the screen it needs.
 */
#include "player.hpp"

#include <glib.h>

namespace tests {
namespace {

// Letters of scripts without case, such as Hebrew or Chinese, are not lower case for GLib, so they
// pass both checks below.
bool isLowerCase(const char* letter)
{
    return g_unichar_islower(g_utf8_get_char(letter)) != 0;
}

bool hasLowerCase(const std::string& text)
{
    // Steps by whole UTF-8 characters, so the later bytes of a letter such as é are not taken for
    // letters of their own. The text has to be valid UTF-8.
    for (const char* letter = text.c_str(); *letter != '\0'; letter = g_utf8_next_char(letter))
        if (isLowerCase(letter))
            return true;
    return false;
}

bool beginsInLowerCase(const std::string& text)
{
    return !text.empty() && isLowerCase(text.c_str());
}

struct Shown {
    Strings inCapitals;
    Strings withACapital;
};

void append(Strings& to, const Strings& texts)
{
    to.insert(to.end(), texts.begin(), texts.end());
}

void readGameInformation(Player& player, Shown& shown)
{
    player.enter(scenes::gameInformation, {{"txtPath", "zavu/count/txtPedagogicalInfo"}});
    shown.inCapitals.push_back(player.texts().at(0));
}

void readParentalGate(Player& player, Shown& shown)
{
    player.enter(scenes::hub);
    // The overlay's texts come after those of the hub, so this count is the index of the gate's
    // title. With 4 texts beneath, the title is at 4, the instruction at 5 and the typed letter at
    // 6.
    const std::size_t beneath = player.texts().size();
    player.showOverlay(scenes::parentalGate, {{"option", 6}});
    player.tap("k-on");
    const Strings texts = player.texts();
    // The title, the instruction and the letter typed.
    ASSERT_THAT(texts, SizeIs(beneath + 3));
    shown.inCapitals.push_back(texts.at(beneath));
    shown.inCapitals.push_back(texts.back());
    player.back();
}

void readStory(Player& player, Shown& shown)
{
    constexpr int cardsOfAStage = 7;
    player.enter("story/shake/sceneStory");
    for (int stage = 1; stage <= 5; ++stage) {
        std::set<std::string> cards;
        // A shake may bring a card that was already seen. The set drops such repeats, and the
        // limit of 100 shakes ends the loop if a card does not turn up.
        for (int shake = 0; shake < 100 && cards.size() < cardsOfAStage; ++shake) {
            const Strings texts = player.texts();
            // The title, the phrase and the card's caption.
            ASSERT_THAT(texts, SizeIs(3));
            cards.insert(texts.at(2));
            player.shake();
        }
        EXPECT_THAT(cards, SizeIs(cardsOfAStage));
        shown.inCapitals.push_back(player.texts().at(0));
        append(shown.withACapital, {cards.begin(), cards.end()});
        player.tap("btnNext");
        player.wait(1000);
    }
    // The phrase, then the heading's shadow and the heading.
    const Strings result = player.texts();
    ASSERT_THAT(result, SizeIs(3));
    append(shown.inCapitals, {result.at(1), result.at(2)});
}

void readDecks(Player& player, Shown& shown)
{
    // The decks abc and numbers are left out because their cards have no caption to check.
    for (const char* deck : {"colors", "animals", "food", "christmas", "shapes", "transports", "body"}) {
        player.enter("flashcards/" + std::string(deck) + "/sceneMenu");
        // The waits add up to 500, 10500 and 15500 ms after entry. The tick at 5000 ms keeps the
        // first card, so these moments show the first, second and third card.
        for (const double untilTheNextCard : {500, 10000, 5000}) {
            player.wait(untilTheNextCard);
            const Strings caption = player.texts();
            ASSERT_THAT(caption, SizeIs(1)) << deck;
            append(shown.withACapital, caption);
        }
    }
}

void readSectionMenus(Player& player, Shown& shown)
{
    for (const char* menu :
         {scenes::gamesMenu, scenes::flashcardsMenu, scenes::storyMenu, scenes::utilitiesMenu}) {
        player.enter(menu);
        const Strings captions = player.texts();
        ASSERT_THAT(captions, Not(IsEmpty())) << menu;
        append(shown.withACapital, captions);
    }
}

// The upper-casing of the app changes only a to z, so every other letter that is to show as a
// capital must be stored as one, in every script that has them.
class Capitals : public TestWithParam<std::string> {};

TEST_P(Capitals, NoLetterThatShowsAsACapitalIsLowerCase)
{
    Json settings = noPrompts;
    // readStory expects the title, phrase and caption as soon as it enters the scene, so the
    // introduction must not stand in the way.
    settings["story"]["shake"]["introDontShowAgain"] = true;
    Player player(scenes::hub, {.language = GetParam()}, settings);
    using Reader = void (*)(Player&, Shown&);
    for (const auto& [screen, read] :
         {std::pair<const char*, Reader>{"game information", readGameInformation},
          {"parental gate", readParentalGate},
          {"story maker", readStory},
          {"flashcards", readDecks},
          {"section menus", readSectionMenus}}) {
        // A fresh Shown for each reader, so that a failure lists the texts of the named screen
        // alone.
        Shown shown;
        read(player, shown);
        Strings wrong;
        std::ranges::copy_if(shown.inCapitals, std::back_inserter(wrong), hasLowerCase);
        std::ranges::copy_if(shown.withACapital, std::back_inserter(wrong), beginsInLowerCase);
        EXPECT_THAT(wrong, IsEmpty()) << screen;
    }
}

// The language code becomes the end of the test's name, so it may hold nothing but letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(In, Capitals, ValuesIn(everyLanguage()),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace tests
