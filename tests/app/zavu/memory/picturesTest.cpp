/*
 * Compares the memory game's artwork pixel by pixel: a copy painted with the right swatches has to
 * look like its model. The model is sampled before it slides away, then the copy is painted and
 * laid against that sample. On the same pass the frames are checked for cut edges, the swatches
 * for plain differences and the comparison view for an unchanged copy. The last test works on the
 * picture builder without the game.
 */
#include "app/zavu/memory/memoryPlayer.hpp"
#include "app/zavu/memory/pictureBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace tests {
namespace {

using engine::Rect;
using Pixels = std::vector<std::uint32_t>;

/// Two pixels to the unit put every layer on whole pixels.
const Options doubleDensity{.width = 2400, .height = 1600};

/// One pixel for each unit of an area.
Pixels sample(const engine::Surface& screen, const Rect& area)
{
    Pixels pixels;
    for (int y = 0; y < area.height; ++y) {
        // The factor 2 holds only for doubleDensity. A corner at 10.5 units starts at pixel 21,
        // and the next unit is read at pixel 23.
        const std::uint32_t* row = screen.row(static_cast<int>(2 * area.y) + 2 * y).data();
        for (int x = 0; x < area.width; ++x)
            pixels.push_back(row[static_cast<int>(2 * area.x) + 2 * x]);
    }
    return pixels;
}

/// Soft edges come out a little differently when they are laid over one another.
int countDifferences(const Pixels& first, const Pixels& second, int tolerance)
{
    // The first list sets the length, so the second must not be shorter.
    int count = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto differs = [&](unsigned shift) {
            return std::abs(static_cast<int>(first[i] >> shift & 0xffU) -
                            static_cast<int>(second[i] >> shift & 0xffU)) > tolerance;
        };
        // A pixel counts once however many channels differ, and a difference in the top byte alone
        // does not count.
        count += static_cast<int>(first[i] != second[i] && (differs(0) || differs(8) || differs(16)));
    }
    return count;
}

/// The layers of the copy that is on the screen, from the bottom up.
std::vector<Seen> copyOf(const MemoryPlayer& player)
{
    auto layers = player.look();
    // Layers that reach beyond the visible area are dropped as well, so a copy lying off the
    // screen is not mixed in.
    std::erase_if(layers, [&, prefix = player.picture()](const Seen& seen) {
        return !seen.name.starts_with(prefix) || seen.name.ends_with("-original") ||
               !Rect::of(player.stage.contentSize).contains(seen.bounds());
    });
    return layers;
}

/// A model picture is centred on its layers, to the nearest half unit.
int differencesFromModel(MemoryPlayer& player, const Pixels& model, engine::Size size)
{
    Rect layers;
    for (const Seen& layer : copyOf(player))
        layers = layers.united(layer.bounds());
    const Point corner = layers.center() - size.center();
    int fewest = static_cast<int>(model.size());
    // A corner at 10.3 is tried at 10 and 10.5, while one at 10.5 is tried once because the set
    // merges equal values. Up to four placings are compared, and the best one counts.
    for (const double x : std::set{std::floor(2 * corner.x) / 2, std::ceil(2 * corner.x) / 2})
        for (const double y : std::set{std::floor(2 * corner.y) / 2, std::ceil(2 * corner.y) / 2})
            fewest = std::min(
                fewest, countDifferences(model, sample(player.shot(), {x, y, size.width, size.height}), 8));
    return fewest;
}

// Ink in the outermost row or column suggests that the image goes on beyond its frame. The half
// unit taken off keeps the samples on the far sides inside the picture.
bool touchesItsFrame(const engine::Picture& picture)
{
    const auto [width, height] = picture.size;
    const auto isInked = [&](double x, double y) { return picture.alphaAt({x, y}) > 0.5; };
    for (double x = 0; x < width; ++x)
        if (isInked(x, 0) || isInked(x, height - 0.5))
            return true;
    for (double y = 0; y < height; ++y)
        if (isInked(0, y) || isInked(width - 0.5, y))
            return true;
    return false;
}

void expectPlainlyDifferent(const std::vector<Seen>& swatches)
{
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const engine::Color a = swatches[i].color;
            const engine::Color b = swatches[j].color;
            // Distance in a colour cube with sides of 1. Swatches 0.12 apart in each channel are
            // about 0.208 apart and just pass.
            EXPECT_GT(std::hypot(a.red - b.red, a.green - b.green, a.blue - b.blue), 0.2)
                << j << " and " << i;
        }
    }
}

void expectSameCopyInComparison(MemoryPlayer& player)
{
    // Must be taken before the arrow moves the copy.
    const auto painted = copyOf(player);
    player.tapArrow();
    const auto compared = copyOf(player);
    ASSERT_EQ(compared.size(), painted.size());
    for (std::size_t i = 0; i < painted.size(); ++i) {
        const std::string& name = painted[i].name;
        // Most layers move by (-450, 15). In picture 1-1 they drop a further 50, but its paint
        // layer only 48, so there the two do not move as one.
        const double drop = name == "1-1-paint-1" ? 48 : name.starts_with("1-1") ? 50 : 0;
        EXPECT_EQ(compared[i].name, name);
        EXPECT_EQ(compared[i].at - painted[i].at, Point(-450, 15 + drop)) << name;
        EXPECT_EQ(compared[i].color, painted[i].color) << name;
    }
}

class MemoryPictures : public TestWithParam<int> {};

TEST_P(MemoryPictures, ARightlyPaintedCopyIsItsModelAndNoFrameCutsIt)
{
    MemoryPlayer player(doubleDensity);
    player.tap("btnLevel" + std::to_string(GetParam()) + "Default");
    // The choices are in the order of play, and the wait at the end of each round brings up the
    // picture for the next.
    for (const auto& choices : rightSwatches.at(GetParam() - 1)) {
        SCOPED_TRACE(player.picture());
        const Seen original = player.find(player.picture() + "-original");
        const Pixels model = sample(player.shot(), original.bounds());
        EXPECT_FALSE(touchesItsFrame(player.frame(original.name)));

        player.tapArrow();
        expectPlainlyDifferent(player.swatches());
        player.paintAll(choices);
        EXPECT_EQ(differencesFromModel(player, model, original.size), 0);
        for (const Seen& layer : copyOf(player))
            EXPECT_FALSE(touchesItsFrame(player.frame(layer.name))) << layer.name;
        // A picture has as many areas as its level's number. Fifteen points on the grid of 5 units
        // stand for roughly 375 square units of plain colour.
        for (int number = 1; number <= GetParam(); ++number)
            EXPECT_GE(player.barePointsOf(number).size(), 15U)
                << "too little of right colour " << number << " shows";

        expectSameCopyInComparison(player);
        player.awaitNextScreen();
    }
}

INSTANTIATE_TEST_SUITE_P(Level, MemoryPictures, Values(1, 2, 3));

TEST(MemoryPictureBuilder, ItsOtherVariantLinesTheFirstCopyUpExactly)
{
    using app::memory::PictureBuilder;
    Player player;
    PictureBuilder builder(player.stage.root, PictureBuilder::level1);
    builder.setLevel(1, 1);
    // The areas handed out here are the ones showEnd takes back, so they are coloured in between.
    const auto areas = builder.showSecond().areas;
    areas.at(0)->color = builder.getOK(1);
    builder.showEnd(areas);
    // In the game these two layers end up 2 units apart in their movement; here they must share
    // one place.
    EXPECT_EQ(player.find("1-1-paint-1").at, player.find("1-1-back").at);
}

} // namespace
} // namespace tests
