/*
 * Builds the table that links the scene awarding a prize to that prize's sheet, frames and
 * certificate. Two helpers derive the paths from one short name, so a row and its asset files must
 * agree on the naming pattern. The table is built on the first call and then shared by reference,
 * while the memory medal is made anew for each caller.
 */
#include "app/prizes/allPrizesData.hpp"

#include "app/lib/helpers.hpp"
#include "app/scenes.hpp"

namespace app {
namespace {

// For example, "Count", "zavu/count" and "mates" give the sheet "zavu/count/scenePrizeCount_tp",
// the certificate "pdf/prize/achievement_mates.pdf" and the frames "owlPriceCount" and
// "owlPriceCountBN".
PrizeRecord record(const std::string& name, const std::string& folder, const std::string& certificate,
                   const std::string& framePrefix = "owlPrice")
{
    return {.name = name,
            .sheetInfo = folder + "/scenePrize" + name + "_tp",
            .imgSheet = "img/" + folder + "/tp_scenePrize" + name + ".png",
            .pdf = "pdf/prize/achievement_" + certificate + ".pdf",
            .imgColor = framePrefix + name,
            .imgBN = framePrefix + name + "BN"};
}

// The deck's menu scene is the key: "food" with "owlPrize" gives "flashcards/food/sceneMenu", the
// name "FCFood" and the frame "owlPrizeFCFood".
std::pair<std::string, PrizeRecord> deckRow(const std::string& deck,
                                            const std::string& framePrefix = "owlPrice")
{
    const std::string folder = "flashcards/" + deck;
    return {folder + "/sceneMenu", record("FC" + firstToUpper(deck), folder, deck, framePrefix)};
}

} // namespace

const std::map<std::string, PrizeRecord>& allPrizesData()
{
    static const std::map<std::string, PrizeRecord> records{
        {scenes::draw,
         {"Draw", "zavu/draw/scenePrize_tp", "img/zavu/draw/tp_scenePrize.png",
          "pdf/prize/achievement_trazos.pdf", "prize", "prizeBW"}},
        {scenes::count, record("Count", "zavu/count", "mates")},
        {scenes::puzzleLevel3, record("Puzzle", "zavu/puzzle", "puzzle")},
        {scenes::hub, record("Facebook", "prizes/facebook", "face")},
        deckRow("numbers"),
        deckRow("colors"),
        deckRow("animals"),
        deckRow("food", "owlPrize"),
        deckRow("christmas"),
        deckRow("shapes"),
        deckRow("transports"),
        deckRow("body"),
    };
    return records;
}

PrizeRecord memoryMedal()
{
    // The name stays empty, so there is no settings key to record this medal under.
    return {.sheetInfo = "zavu/memory/scenePrize_tp",
            .imgSheet = "img/zavu/memory/tp_scenePrize.png",
            .pdf = "pdf/prize/achievement-memory.pdf",
            .imgColor = "owlPriceMemory",
            .imgBN = "owlPriceMemoryBN"};
}

} // namespace app
