/*
 * Counts the frames in sheet modules, each by its plain name and by its @2x name, which must
 * agree.
 */
#include "player.hpp"

namespace tests {
namespace {

TEST(ResourceTree, HoldsTheSheetModulesThatNoScreenLoads)
{
    Player player;
    const auto framesOf = [&](const std::string& module) {
        return player.stage.library.sheetInfo(module).getSheet().frames.size();
    };
    // The first entry spells out its pair so that the list gets its type; the others convert to
    // it.
    for (const auto& [module, frames] : {std::pair{"overlayRate_tp", 2U},
                                         {"zavu/draw/scenePlay_tp", 42},
                                         {"zavu/draw/scenePlayLines_tp", 40},
                                         {"zavu/draw/scenePlayLines_tp0", 7},
                                         {"zavu/draw/scenePlayLines_tp5", 6},
                                         {"zavu/draw/scenePlayLinesType12_tp", 8},
                                         {"utilities/dozzle/test_tp", 5}}) {
        EXPECT_EQ(framesOf(module), frames) << module;
        // module is a plain C string here, so the sum needs a std::string.
        EXPECT_EQ(framesOf(module + std::string("@2x")), frames) << module;
    }
}

} // namespace
} // namespace tests
