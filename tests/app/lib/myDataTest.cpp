/*
 * Starts the app on different stored settings and reads what it has saved afterwards. Sound values
 * survive, missing or unusable ones get their defaults, and a document that cannot be used as a
 * whole is set aside under another name. The last test runs the app where saving is impossible.
 */
#include "player.hpp"

#include "device/jsonText.hpp"

#include <fstream>

namespace tests {
namespace {

TEST(Settings, AFreshInstallSavesEveryDefault)
{
    // The times of rate are one below its timesShowPopup after this first start: 4 gives 3, just
    // as 10 gives 9 in the next test.
    EXPECT_EQ(Player({}, nullptr).saved(), Json::parse(R"({
        "config": {"soundsEnabled": true}, "wonPrize": false, "store": "google",
        "zavu": {"draw": {"introDontShowAgain": false}, "count": {"introDontShowAgain": false},
                 "puzzle": {"introDontShowAgain": false}},
        "prizes": {"Draw": false, "Count": false, "Puzzle": false, "FCNumbers": false, "FCColors": false,
                   "FCAnimals": false, "FCFood": false, "Facebook": false, "FCChristmas": false,
                   "FCShapes": false, "FCTransports": false, "FCBody": false},
        "story": {"shake": {"introDontShowAgain": false}},
        "rate": {"rated": false, "later": false, "never": false, "timesShowPopup": 4, "times": 3},
        "register": {"timesShowPopup": 4, "times": 4, "timesUserDenied": 0, "registered": false}})"));
}

TEST(Settings, KeepsWhatIsStoredAndReplacesOnlyWhatIsOfTheWrongKind)
{
    // Each entry is a different case: a good value, an unknown key, a number in place of an
    // object, a text in place of a number, and a number far too large for an integer. The store is
    // of the right kind but is still replaced.
    const Json saved = Player({}, Json::parse(R"({"prizes": {"Count": true}, "extra": [1], "zavu": 7,
        "rate": {"timesShowPopup": 10, "times": "x"}, "register": {"timesShowPopup": 1e300}, "store": "amazon"})"))
                           .saved();
    EXPECT_EQ(saved["prizes"]["Count"], true);
    EXPECT_EQ(saved["extra"], Json::array({1}));
    EXPECT_EQ(saved["zavu"]["draw"]["introDontShowAgain"], false);
    EXPECT_EQ(saved["rate"]["times"], 9);
    EXPECT_EQ(saved["register"]["timesShowPopup"], 4);
    EXPECT_EQ(saved["store"], "google");
}

TEST(Settings, NoStoreMeansSamsungOnAndroidOnly)
{
    EXPECT_EQ(Player({.store = "none"}).saved()["store"], "samsung");
    EXPECT_EQ(Player({.platform = "iOS", .store = "none"}).saved()["store"], "none");
}

/// A real document that also holds a value nested `levels` deep.
std::string documentNested(int levels)
{
    // The outer object is the first level and the brackets make up the rest, so 3 levels give [[]]
    // for deep. The argument must be at least 1.
    return R"({"prizes": {"Count": true}, "deep": )" + std::string(levels - 1, '[') +
           std::string(levels - 1, ']') + "}";
}

TEST(Settings, AnUnreadableFileIsKeptAside)
{
    // A document cut short, one that is not an object, an empty one, one a single level too deep,
    // and one so deep that reading it by recursion could exhaust the stack.
    for (const std::string& content :
         {std::string(R"({"wonPrize": tr)"), std::string("[1]"), std::string(),
          documentNested(device::deepestJsonNesting + 1), documentNested(100'000)}) {
        const Installation installation;
        // The stream is a temporary and closes at the end of this statement, so the content is on
        // disk before the player starts.
        std::ofstream(installation.pathOf("data.json")) << content;
        const Json saved = Player(installation.with()).saved();
        EXPECT_EQ(saved["wonPrize"], false);
        // The nested documents hold true here, so false shows that nothing of a rejected file is
        // taken over.
        EXPECT_EQ(saved["prizes"]["Count"], false);
        EXPECT_FALSE(saved.contains("deep"));
        EXPECT_EQ(device::readFile(installation.pathOf("data.json.bad")), content);
    }
}

TEST(Settings, ADocumentAsDeepAsAllowedIsKept)
{
    const Installation installation;
    std::ofstream(installation.pathOf("data.json")) << documentNested(device::deepestJsonNesting);
    const Json saved = Player(installation.with()).saved();
    EXPECT_EQ(saved["prizes"]["Count"], true);
    // One bracket pair for each level below the outer object, so nothing was cut off on the way.
    EXPECT_EQ(saved["deep"].dump().size(), 2 * (device::deepestJsonNesting - 1));
    EXPECT_FALSE(std::filesystem::exists(installation.pathOf("data.json.bad")));
}

TEST(Settings, TheAppRunsOnWhereNothingCanBeWritten)
{
    // No directory can be made below /dev/null, as it is not a directory, so every attempt to save
    // fails.
    Player player(scenes::count, {.documents = "/dev/null/kivo"});
    player.enter(scenes::commonPrize);
    EXPECT_TRUE(player.sees("owlPriceCount"));
    EXPECT_THAT(player.logs(), Contains(StartsWith("Cannot write data.json")));
}

} // namespace
} // namespace tests
