/*
 * Opens the page with educational information, both from the games and directly with a path, and
 * checks its texts, its scrolling and the ways back. The page shows four texts in a fixed order: a
 * heading, what the game teaches, a second heading and ideas for home. Several tests pick texts by
 * their place in that order.
 */
#include "player.hpp"

namespace tests {
namespace {

constexpr auto firstHeading = "EDUCATIONAL INFORMATION FOR PARENTS";
constexpr auto secondHeading = "What else can you do at home?";

void openPage(Player& player, const std::string& txtPath)
{
    player.enter(scenes::gameInformation, {{"txtPath", txtPath}});
}

TEST(GameInformation, ShowsTheTextsOfTheGameThatEnteredIt)
{
    Player player(scenes::count);
    player.tap("btnPedagogic");
    EXPECT_THAT(player.texts(), ElementsAre(firstHeading, HasSubstr("a numeral stands for"), secondHeading,
                                            StartsWith("Count")));

    player.enter(scenes::draw);
    player.wait(300);
    player.tap("Close");
    player.wait(300);
    player.tap("btnPedagogic");
    EXPECT_THAT(player.texts(),
                ElementsAre(firstHeading, StartsWith("Tracing"), secondHeading, StartsWith("Draw")));
    player.tap("btnBackRed");
    EXPECT_EQ(player.scene(), scenes::draw);
}

TEST(GameInformation, TheBackKeyResumesTheGameAndTheBackButtonRestartsIt)
{
    Player player(scenes::count);
    // Gives the game a state that can be told from a fresh start: the third level shows 19, a new
    // game shows 1.
    player.tap("btnLevel3Default");
    player.tap("btnPedagogic");
    player.back();
    EXPECT_THAT(player.texts(), ElementsAre("19"));

    player.tap("btnPedagogic");
    player.forgetEvents();
    player.tap("btnBackRed");
    EXPECT_THAT(player.texts(), ElementsAre("1"));
    // The click is the only sound after the events were cleared, although the game starts again.
    EXPECT_THAT(player.sounds(), ElementsAre("snd/clickButton.mp3"));
}

TEST(GameInformation, HeadingsFollowTheLanguageAndTheFirstIsInCapitals)
{
    // The fallback to English works for each heading by itself: Italian has its own first heading
    // but takes the second from English.
    for (const auto& [language, first, second] :
         {std::tuple{"es", "INFORMACIÓN PEDAGÓGICA PARA PADRES", "¿Qué más puedes hacer en casa?"},
          {"it", "INFORMAZIONI EDUCATIVE PER I GENITORI", secondHeading},
          {"eu", firstHeading, secondHeading},
          {"da", firstHeading, secondHeading}}) {
        Player player(scenes::count, {.language = language});
        player.tap("btnPedagogic");
        EXPECT_THAT(player.texts(), ElementsAre(first, Not(IsEmpty()), second, Not(IsEmpty()))) << language;
    }
}

TEST(GameInformation, EveryGameHasItsOwnLegibleTextsInEveryLanguage)
{
    Player player(scenes::hub);
    std::set<std::string> ideas;
    Strings codes{"sw"};
    for (const auto& language : app::languages)
        codes.emplace_back(language.code);
    for (const std::string game : {"count", "draw", "puzzle", "memory"}) {
        for (const auto& code : codes) {
            player.app.language = code;
            openPage(player, "zavu/" + game + "/txtPedagogicalInfo");
            // The fourth text holds the ideas. The insertion fails if the same text was seen
            // before, so a language that fell back to the English text, or a game with another's
            // ideas, is found out.
            EXPECT_TRUE(ideas.insert(player.texts().at(3)).second) << game << ' ' << code;
            EXPECT_THAT(player.look(), Each(Field(&Seen::missingGlyphs, 0))) << game << ' ' << code;
        }
    }
}

TEST(GameInformation, ScrollsOnlyVerticallyAndStopsJustAfterTheLastText)
{
    Player player(scenes::count);
    player.tap("btnPedagogic");
    const Strings texts = player.texts();
    const Seen before = player.find(texts[3]);
    // The first text and the heading below it stand 60 units apart.
    EXPECT_NEAR(player.find(texts[2]).bounds().y - player.find(texts[1]).bounds().bottom(), 60, 0.01);

    // Pulls up by 540 units and sideways by 300. The sideways part must have no effect.
    player.drag({600, 550}, {300, 10});
    player.wait(1000);
    EXPECT_EQ(player.find(texts[3]).at.x, before.at.x);
    // After a second the page has come to rest with the end of the last text at 540.
    EXPECT_NEAR(player.find(texts[3]).bounds().bottom(), 590 - 50, 0.01);
    EXPECT_NEAR(player.find("book").at.y, player.find(secondHeading).at.y, 0.01);
}

TEST(GameInformation, APathThatNamesNoGameTextsLeavesTheHeadingsAndOneLogLine)
{
    Player player(scenes::hub);
    // The last path leads by a detour to the texts of draw, which exist, yet it is refused like
    // the others.
    for (const char* txtPath :
         {"", "zavu/boing/txtPedagogicalInfo", "config", "../resources/zavu/draw/txtPedagogicalInfo"}) {
        openPage(player, txtPath);
        EXPECT_THAT(player.texts(), ElementsAre(firstHeading, secondHeading)) << txtPath;
        EXPECT_THAT(player.logs(), SizeIs(1)) << txtPath;
    }
    // Entering without any path is treated in the same way as an unknown one.
    player.enter(scenes::gameInformation);
    EXPECT_THAT(player.texts(), SizeIs(2));
}

} // namespace
} // namespace tests
