/*
 * Opens the tiles of the flashcards menu and checks where they lead: nine to a deck, two out of
 * the app by way of the parental gate. It also checks which captions the menu shows when a
 * language lacks some.
 */
#include "player.hpp"

namespace tests {
namespace {

std::string tile(const std::string& name)
{
    return "img/flashcards/icons/img" + name + ".png";
}

TEST(FlashcardsMenu, OpensEachDeckFromItsTile)
{
    Player player(scenes::flashcardsMenu);
    EXPECT_THAT(player.analytics(), ElementsAre("Screen: Redu"));
    // The tiles stand 720 units apart, so this one is the eleventh.
    EXPECT_EQ(player.find(tile("Abc")).at, (Point{600 + 10 * 720, 400}));

    for (std::string deck :
         {"Colors", "Numbers", "Animals", "Food", "Christmas", "Shapes", "Transports", "Body", "Abc"}) {
        player.openTile(tile(deck));
        // The tile's name has a capital and the scene's has not, so this must follow the opening:
        // Colors becomes colors.
        deck.front() += 'a' - 'A';
        EXPECT_EQ(player.scene(), "flashcards/" + deck + "/sceneMenu");
        EXPECT_THAT(player.logs(), ElementsAre(player.scene()));
        player.tap("btnBackRed");
    }
}

TEST(FlashcardsMenu, StopsBothOutsideTilesAtTheGate)
{
    for (const auto& [name, opens] : {std::pair{"Youtube", "url"}, {"Lumora", "store"}}) {
        Player player(scenes::flashcardsMenu);
        player.openTile(tile(name));
        player.wait(5000);
        EXPECT_EQ(player.overlay(), scenes::parentalGate);
        // Nothing may open while the gate is up, even after five seconds.
        EXPECT_THAT(player.take(opens), IsEmpty());
        player.passGate();
        EXPECT_THAT(player.take(opens), SizeIs(1));
        EXPECT_EQ(player.scene(), scenes::flashcardsMenu);
    }
}

TEST(FlashcardsMenu, FallsBackToEnglishForAMissingCaptionButNotForAnEmptyOne)
{
    Player player(scenes::flashcardsMenu, {.language = "sv"});
    // Swedish has empty captions for the other tiles, and these show no text. The Korean list
    // below ends with the English Alphabet because that caption is missing altogether.
    EXPECT_THAT(player.texts(), ElementsAre("Färger", "Siffror", "Youtube", "Lumora"));

    player.tap("btnLanguage");
    player.back();
    EXPECT_EQ(player.scene(), scenes::flashcardsMenu);
    player.tap("btnLanguage");
    player.chooseLanguage("corea");
    EXPECT_EQ(player.texts().front(), "색깔");
    EXPECT_EQ(player.texts().back(), "Alphabet");
}

} // namespace
} // namespace tests
