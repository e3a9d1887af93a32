#include "player.hpp"

namespace tests {
namespace {

std::vector<Json> waysOut(Player& player)
{
    std::vector<Json> events;
    for (const char* kind : {"url", "store", "mail"})
        std::ranges::move(player.take(kind), std::back_inserter(events));
    return events;
}

TEST(ParentalGate, EachOptionOpensItsOneThing)
{
    struct Case {
        engine::Parameter option;
        const char* store;
        const char* opened;
    };
    for (const auto& [option, store, opened] :
         {Case{4, "google", "https://social.example/kivo"},
          {5, "google", "/store/zavu/developer?id=Kivo"},
          {5, "amazon", "amzn://zavu/android?p=example.kivo.redu&showAll=1"},
          {5, "apple", "samsungapps://SellerDetail/kivo"},
          {6, "google", "https://kivo.example/termsandconditions_privacypolicy/"},
          {9, "google", "I can't give Kivo Redu 5 stars because..."},
          {"youtube", "google", "/channel/kivo/feed"},
          {"purchaseApp", "google", "example.kivo.redu"},
          {"store_lumora", "google", "example.kivo.lumora"}}) {
        Player player(scenes::hub, {.store = store});
        player.app._appName = "kivo";
        player.showOverlay(scenes::parentalGate, {{"option", option}});
        player.passGate();
        const auto events = waysOut(player);
        ASSERT_THAT(events, SizeIs(1)) << opened;
        EXPECT_THAT(events[0].dump(), HasSubstr(opened));
        EXPECT_EQ(player.overlay(), "");
        EXPECT_EQ(player.saved()["rate"]["never"], option == engine::Parameter(9));
        EXPECT_EQ(player.saved()["prizes"]["Facebook"], option == engine::Parameter(4));
    }
}

TEST(ParentalGate, AWrongWordStartsOverWithTheKeysWhereTheyWere)
{
    Player player(scenes::hub);
    player.showOverlay(scenes::parentalGate, {{"option", 6}});
    const Point place = player.find("u-on").at;
    player.tap("u-on");
    player.tap("u-off");
    player.tap("r-on");
    player.tap("k-on");
    EXPECT_THAT(player.texts(), ElementsAre("ASK THE ADULTS", _, "U", "R", "K"));
    player.tap("e-on");
    player.wait(2000);
    EXPECT_THAT(player.texts(), SizeIs(2));
    EXPECT_EQ(player.find("u-on").at, place);
    EXPECT_THAT(waysOut(player), IsEmpty());

    std::set<double> places;
    for (int opening = 0; opening < 10; ++opening) {
        player.showOverlay(scenes::parentalGate);
        places.insert(player.find("u-on").at.x);
    }
    EXPECT_GT(places.size(), 1U);
}

TEST(ParentalGate, AfterTheRightWordTheKeysLockAndClosingCancelsTheAction)
{
    Player player(scenes::hub);
    player.showOverlay(scenes::parentalGate, {{"option", 6}});
    for (const char* key : {"r-on", "u-on", "k-on", "e-on", "a-on"})
        player.tap(key);
    EXPECT_TRUE(player.sees("a-on"));
    player.tap("btnClosePrize");
    player.wait(2000);
    EXPECT_THAT(waysOut(player), IsEmpty());
}

TEST(ParentalGate, SpeaksTheDevicesLanguageAndTakesItsAnswerFromTheConfiguration)
{
    Player player(scenes::languageChooser, {.language = "fa", .config = {{"gateAnswer", "MISA"}}});
    player.chooseLanguage("english");
    player.showOverlay(scenes::parentalGate, {{"option", 6}});
    EXPECT_THAT(player.texts(), Each(AllOf(Not(IsEmpty()), Not(ContainsRegex("[A-Za-z]")))));
    EXPECT_THAT(player.texts(), SizeIs(2));
    player.passGate();
    EXPECT_THAT(waysOut(player), IsEmpty());
    for (const char* key : {"m-on", "i-on", "s-on", "a-on"})
        player.tap(key);
    player.wait(1000);
    EXPECT_THAT(waysOut(player), SizeIs(1));
}

} // namespace
} // namespace tests
