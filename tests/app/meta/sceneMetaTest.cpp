#include "player.hpp"

namespace tests {
namespace {

Strings promptsOverShowings(const Json& settings, int showings)
{
    Player player({}, settings);
    Strings prompts;
    for (int showing = 0; showing < showings; ++showing) {
        player.enter(scenes::hub);
        prompts.push_back(player.overlay());
    }
    return prompts;
}

TEST(Hub, ShowsEachPromptAtEveryThirdShowingAndTheRatePromptWins)
{
    EXPECT_THAT(promptsOverShowings(nullptr, 4), ElementsAre(scenes::rate, "", "", scenes::rate));
    EXPECT_THAT(promptsOverShowings({{"rate", {{"times", 2}, {"never", true}}}}, 5),
                ElementsAre(scenes::signUp, scenes::rate, "", scenes::signUp, scenes::rate));
    EXPECT_THAT(promptsOverShowings({{"rate", {{"times", 2}}}, {"register", {{"registered", true}}}}, 2),
                ElementsAre("", scenes::rate));
}

TEST(Hub, EachControlLeadsToItsSceneAndTheBackKeyLeadsHome)
{
    Player player(scenes::hub);
    for (const auto& [control, scene] : {std::pair{"btnInfo", scenes::information},
                                         {"btnHelp", scenes::howItWorks},
                                         {"btnCloudZavu", scenes::gamesMenu},
                                         {"btnCloudStory", scenes::storyMenu},
                                         {"btnCloudFlashcards", scenes::flashcardsMenu},
                                         {"btnCloudUtilities", scenes::utilitiesMenu},
                                         {"star-meta", scenes::gallery}}) {
        player.tap(control);
        EXPECT_EQ(player.scene(), scene);
        player.back();
        EXPECT_THAT(player.sounds(),
                    ElementsAre(scene == scenes::gallery ? "snd/meta/start.mp3" : "snd/clickButton.mp3",
                                "snd/meta/intro.mp3"));
    }
}

TEST(Hub, ComesAliveAgainAtEveryShowingButTheStarWaitsForAMedal)
{
    Player player(scenes::gamesMenu);
    player.back();
    const double sparkle = player.find("brillo-right").alpha;
    player.wait(1100);
    EXPECT_NE(player.find("brillo-right").alpha, sparkle);
    EXPECT_EQ(player.find("star-meta").rotation, 0);

    player.forgetEvents();
    player.tap("owlRedFrame02");
    EXPECT_THAT(player.sounds(), ElementsAre("snd/meta/owl.mp3"));
}

} // namespace
} // namespace tests
