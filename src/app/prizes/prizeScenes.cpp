/*
 * Lists the prize scenes as rows of data and defines one PrizeScreen for each of them. Values that
 * a row leaves out fall back to the defaults in PrizeScene, so a change to a default reaches each
 * row that is silent about it. Deck rows pass through a helper that fills in their shared fields,
 * and medals are looked up in the prize table by the awarding scene.
 */
#include "app/prizes/prizeScreen.hpp"

namespace app {
namespace {

using Recorded = PrizeScene::Recorded;
using Chooser = PrizeScene::Chooser;

// Throws if the table has no row for the scene. The rows are built while the scenes are being
// defined, so a wrong name shows up then and not when a prize is won.
PrizeRecord medalOf(const std::string& awardingScene)
{
    return allPrizesData().at(awardingScene);
}

/// Completes a deck's row with what the decks' prize scenes have in common.
PrizeScene ofDeck(const std::string& deck, PrizeScene row)
{
    // This is also the key of the medal, so it has to be set before the lookup. For "food" it is
    // "flashcards/food/sceneMenu", and the scene's own name becomes
    // "flashcards/food/scenePrizeFCFood". The fields set here overwrite whatever the caller put in
    // them.
    row.closeLeadsTo = "flashcards/" + deck + "/sceneMenu";
    const PrizeRecord medal = medalOf(row.closeLeadsTo);
    row.medal = medal;
    row.name = "flashcards/" + deck + "/scenePrize" + medal.name;
    row.setsBackTarget = true;
    row.closeClicks = true;
    row.closeInset = 41;
    return row;
}

std::vector<PrizeScene> prizeScenes()
{
    // Designated initializers must keep the order in which PrizeScene declares its fields. The
    // first row leaves out the medal on purpose: that is what makes PrizeScreen take the prize
    // from the scene it was entered from. Rows without a value for recorded store their prize on
    // creation.
    return {
        {.name = scenes::commonPrize,
         .analyticsEvent = "prizes.scenePrizeCommon",
         .recorded = Recorded::whenShown,
         .setsBackTarget = true,
         .closeClicks = true,
         .otherButtonsClick = false,
         .captionY = 141},
        {.name = scenes::memoryPrize,
         .medal = memoryMedal(),
         .analyticsEvent = "Screen: Chromaze App - Prize",
         .recorded = Recorded::never,
         .showsStar = true,
         .closeLeadsTo = scenes::memory,
         .closeRestartsGame = true,
         .chooser = Chooser::none,
         .closeClicks = true,
         .texts = "zavu/memory/scenePrize_i18n",
         .usesDeviceLanguage = true,
         .medalY = -45},

        // No screen enters the rest.
        {.name = "prizes/facebook/scenePrizeFacebook",
         .medal = medalOf(scenes::hub),
         .analyticsEvent = "Screen: Facebook - Prize",
         .recorded = Recorded::whenShown,
         .showsStar = true,
         .playsFanfare = true,
         .chooser = Chooser::inPlace},
        {.name = "zavu/count/scenePrizeCount",
         .medal = medalOf(scenes::count),
         .analyticsEvent = "Screen: Count App - Prize",
         .showsStar = true,
         .copiesMaker = true,
         .closeClicks = true},
        {.name = "zavu/draw/scenePrize",
         .medal = medalOf(scenes::draw),
         .analyticsEvent = "Screen: Draw App - Prize",
         .playsFanfare = true},
        {.name = "zavu/puzzle/scenePrizePuzzle",
         .medal = medalOf(scenes::puzzleLevel3),
         .analyticsEvent = "Screen: Puzzle App - Prize",
         .playsFanfare = true},
        ofDeck("christmas", {.analyticsEvent = "Screen: christmas Flashcards - Prize",
                             .chooser = Chooser::inPlace,
                             .captionY = 140}),
        ofDeck("colors",
               {.analyticsEvent = "Screen: Colors Flashcards - Prize", .showsStar = true, .captionY = 140}),
        ofDeck("food", {.analyticsEvent = "Screen: food Flashcards - Prize",
                        .chooser = Chooser::inPlace,
                        .otherButtonsClick = false,
                        .captionY = 140}),
        ofDeck("numbers", {.analyticsEvent = "Screen: numbers Flashcards - Prize",
                           .showsStar = true,
                           .chooser = Chooser::inPlace,
                           .otherButtonsClick = false}),
    };
}

} // namespace

void definePrizeScenes(App& app)
{
    for (const PrizeScene& row : prizeScenes())
        app.define<PrizeScreen>(row.name, row);
}

} // namespace app
