#include "app/itemsPrizes.hpp"

#include "app/prizes/allPrizesData.hpp"

#include <vector>

namespace app {

std::map<std::string, GalleryPlace> itemsPrizes(const Layout& layout)
{
    const std::vector<std::vector<std::string>> pages{{"Draw", "Count", "FCColors", "FCNumbers"},
                                                      {"Puzzle", "FCShapes", "Facebook"},
                                                      {"FCAnimals", "FCFood", "FCChristmas", "FCTransports"},
                                                      {"FCBody"}};
    std::map<std::string, GalleryPlace> places;
    double pageCenter = layout._centerX;
    for (const auto& names : pages) {
        for (std::size_t i = 0; i < names.size(); ++i)
            places[names[i]] = {pageCenter + (i % 2 == 0 ? -200 : 200),
                                layout._centerY + (i < 2 ? -168 : 112)};
        pageCenter += layout.W;
    }
    for (const auto& [scene, record] : allPrizesData())
        places.at(record.name).pdf = record.pdf;
    return places;
}

} // namespace app
