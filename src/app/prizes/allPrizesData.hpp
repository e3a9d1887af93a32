#pragma once

#include <map>
#include <string>

namespace app {

struct PrizeRecord {
    /// Its key under "prizes" in the settings document.
    std::string name;
    std::string sheetInfo;
    std::string imgSheet;
    std::string pdf;
    std::string imgColor;
    std::string imgBN;
};

/// By the name of the scene that awards the prize.
const std::map<std::string, PrizeRecord>& allPrizesData();

/// The memory game's medal, which is not a prize that is kept.
PrizeRecord memoryMedal();

inline constexpr auto prizeTranslation = "translation/prizeTranslation";

} // namespace app
