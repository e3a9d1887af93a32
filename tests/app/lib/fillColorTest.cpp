/*
 * Paints a square by colour names and reads the pixels back. Unknown names must raise an error
 * that points to the calling file, not to the library.
 */
#include "app/lib/fillColor.hpp"

#include "player.hpp"

namespace tests {
namespace {

TEST(FillColor, KnowsNamesExactlyAndBlamesTheCallerForOthers)
{
    Player player;
    auto& square = player.stage.root.add<engine::Rectangle>(engine::Size{100, 100}, engine::white);
    square.moveTo({100, 100});
    square.setStroke(engine::black, 10);
    app::fillColor::fill(square, "ballonOrange");
    app::fillColor::stroke(square, "appleRed");

    // Names must match to the letter: ballonOrange above is known, balloonOrange is not.
    for (const std::string name : {"balloonOrange", "cowblack", ""}) {
        try {
            app::fillColor::fill(square, name);
            ADD_FAILURE() << name << " was taken for a colour";
        } catch (const app::fillColor::NoSuchColor& error) {
            EXPECT_EQ(error.what(), "No such color: " + name);
            EXPECT_STREQ(error.where.file_name(), __FILE__);
        }
    }
    // Read after the refused names, so it also shows that they left the fill unchanged.
    EXPECT_EQ(player.pixelAt({100, 100}), 0xe0a664U);
    // The square ends at x 150 and its stroke of 10 reaches from 145 to 155, so this point lies on
    // the stroke.
    EXPECT_EQ(player.pixelAt({152, 100}), 0xca4739U);
}

} // namespace
} // namespace tests
