#include "player.hpp"

#include "app/prizes/allPrizesData.hpp"

namespace tests {
namespace {

TEST(CommonPrize, EveryRecordShowsItsMedalAndMailsItsPdf)
{
    ASSERT_THAT(app::allPrizesData(), SizeIs(12));
    for (const auto& [awardingScene, record] : app::allPrizesData()) {
        Player player(awardingScene.c_str());
        player.enter(scenes::commonPrize);
        player.paint();
        EXPECT_TRUE(player.sees(record.imgColor) && player.sees(record.imgBN));
        EXPECT_EQ(player.saved()["prizes"].at(record.name), true);
        EXPECT_THAT(player.saved()["prizes"], SizeIs(12));
        player.tap("btnDownloadDefault");
        player.passGate();
        const std::string pdf = player.take("mail").at(0)["attachment"];
        EXPECT_THAT(device::readFile(player.stage.device.resources / pdf).value_or(""), StartsWith("%PDF"))
            << pdf;
        player.tap("btnClosePrize");
        EXPECT_EQ(player.scene(), awardingScene);
    }
}

TEST(CommonPrize, KeepsItsMedalOverTheLanguageChooserAndTheBackKey)
{
    Player player(scenes::count);
    player.enter(scenes::commonPrize);
    player.tap("btnLanguage");
    player.chooseLanguage("espanol");
    EXPECT_THAT(player.texts(), AllOf(SizeIs(4), Not(Contains("Well done"))));

    player.tap("btnDownloadDefault");
    player.back();
    EXPECT_THAT(player.take("mail"), IsEmpty());
    player.back();
    EXPECT_THAT(player.findAll("owlPriceCount"), SizeIs(1));
    player.back();
    EXPECT_EQ(player.scene(), scenes::count);
}

TEST(CommonPrize, AwardsNothingToASceneWithoutARecord)
{
    Player player(scenes::gamesMenu);
    player.enter(scenes::commonPrize);
    EXPECT_EQ(player.scene(), scenes::hub);
    EXPECT_EQ(player.saved()["wonPrize"], false);
    EXPECT_THAT(player.logs(), SizeIs(1));
}

struct OwnPrizeScene {
    const char* scene;
    const char* prize;
    const char* certificate;
    const char* event;
    const char* closeLeadsTo;
    /// The sounds of showing, download, language and close: f for the fanfare and c for a click.
    const char* sounds;
    bool star;
    bool panelInPlace;
    bool copiesMaker;
};

// clang-format off
constexpr std::array<OwnPrizeScene, 8> ownPrizeScenes{{
    {"prizes/facebook/scenePrizeFacebook", "Facebook", "face", "Screen: Facebook - Prize", scenes::hub, "fcc-", true, true, false},
    {"zavu/count/scenePrizeCount", "Count", "mates", "Screen: Count App - Prize", scenes::hub, "-ccc", true, false, true},
    {"zavu/draw/scenePrize", "Draw", "trazos", "Screen: Draw App - Prize", scenes::hub, "fcc-", false, false, false},
    {"zavu/puzzle/scenePrizePuzzle", "Puzzle", "puzzle", "Screen: Puzzle App - Prize", scenes::hub, "fcc-", false, false, false},
    {"flashcards/christmas/scenePrizeFCChristmas", "FCChristmas", "christmas", "Screen: christmas Flashcards - Prize", "flashcards/christmas/sceneMenu", "-ccc", false, true, false},
    {"flashcards/colors/scenePrizeFCColors", "FCColors", "colors", "Screen: Colors Flashcards - Prize", "flashcards/colors/sceneMenu", "-ccc", true, false, false},
    {"flashcards/food/scenePrizeFCFood", "FCFood", "food", "Screen: food Flashcards - Prize", "flashcards/food/sceneMenu", "---c", false, true, false},
    {"flashcards/numbers/scenePrizeFCNumbers", "FCNumbers", "numbers", "Screen: numbers Flashcards - Prize", "flashcards/numbers/sceneMenu", "---c", true, true, false},
}};
// clang-format on

char heard(Player& player)
{
    const Strings sounds = player.sounds();
    if (std::ranges::count(sounds, "snd/clickButton.mp3") > 0)
        return 'c';
    return std::ranges::count(sounds, "snd/appCompleted.mp3") > 0 ? 'f' : '-';
}

TEST(OwnPrizeScenes, EachDoesWhatItsRowSays)
{
    for (const OwnPrizeScene& row : ownPrizeScenes) {
        SCOPED_TRACE(row.scene);
        Player player(row.scene);
        std::string sounds{heard(player)};
        EXPECT_THAT(player.analytics(), ElementsAre(row.event));
        EXPECT_EQ(player.saved()["prizes"][row.prize], true);
        EXPECT_EQ(player.sees("star-finish"), row.star);

        player.tap("btnDownloadDefault");
        sounds += heard(player);
        player.passGate();
        const Json mail = player.take("mail").at(0);
        EXPECT_EQ(mail["attachment"], "pdf/prize/achievement_" + std::string(row.certificate) + ".pdf");
        EXPECT_EQ(mail["cc"], row.copiesMaker ? "hello@kivo.example" : "");

        player.tap("btnLanguage");
        sounds += heard(player);
        EXPECT_EQ(player.scene() == row.scene, row.panelInPlace);
        EXPECT_EQ(player.sees("btnBack"), !row.panelInPlace);
        player.chooseLanguage("deutsch");
        EXPECT_THAT(player.texts(), AllOf(SizeIs(4), Not(Contains("Well done"))));

        player.enter(row.scene);
        EXPECT_THAT(player.texts(), SizeIs(4));
        EXPECT_THAT(player.findAll("btnClosePrize"), SizeIs(1));
        player.forgetEvents();
        player.tap("btnClosePrize");
        EXPECT_EQ(sounds + heard(player), row.sounds);
        EXPECT_EQ(player.scene(), row.closeLeadsTo);
    }
}

} // namespace
} // namespace tests
