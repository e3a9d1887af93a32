/*
 * Operates the memory game for its tests: it reads which picture is in play, chooses swatches and
 * taps areas where they can be seen. paint relies on barePointsOf, which compares the rendered
 * screen with an area's tint and the opacity of its frame. colorIn joins these into one turn
 * between two taps of the arrow.
 */
#include "app/zavu/memory/memoryPlayer.hpp"

#include <cmath>

namespace tests {
namespace {

// Rounds channels from 0 to 1 into 0xRRGGBB, the form of a screen pixel without its top byte;
// white becomes 0xffffff.
std::uint32_t packed(engine::Color color)
{
    const auto byte = [](double channel) { return static_cast<std::uint32_t>(std::lround(channel * 255)); };
    return byte(color.red) << 16U | byte(color.green) << 8U | byte(color.blue);
}

} // namespace

MemoryPlayer::MemoryPlayer(const Options& options) : Player(scenes::gamesMenu, options)
{
    openTile("memory");
    forgetEvents();
}

std::string MemoryPlayer::picture() const
{
    // A name such as 1-3-original gives 1-3, and the result is empty while no model is on the
    // stage.
    for (const Seen& seen : look())
        if (seen.name.ends_with("-original"))
            return seen.name.substr(0, 3);
    return "";
}

std::vector<Seen> MemoryPlayer::swatches() const
{
    auto squares = findAll("rect");
    // Other rectangles are found under the same name, but the swatches are the square ones.
    std::erase_if(squares, [](const Seen& seen) { return seen.size.width != seen.size.height; });
    return squares;
}

engine::Picture MemoryPlayer::frame(const std::string& name)
{
    // The name 1-3-paint-1 leads to sheet 13.
    const std::string key{name[0], name[2]};
    return stage.library.sheet("zavu/memory/levels/" + key + "_tp",
                               "img/zavu/memory/levels/tp_" + key + ".png")[name];
}

std::vector<Point> MemoryPlayer::barePointsOf(int number)
{
    const Seen seen = area(number);
    const engine::Picture shape = frame(seen.name);
    const engine::Surface& screen = shot();
    const engine::Transform toPixels = engine::letterbox(stage.contentSize, screen.size());
    const Point corner = seen.at - seen.size.center();
    std::vector<Point> points;
    // Samples a grid of 5 units, so small areas give few points or none.
    for (Point local; local.y < seen.size.height; local.y += 5) {
        for (local.x = 0; local.x < seen.size.width; local.x += 5) {
            const Point pixel = toPixels.apply(corner + local);
            const auto shown = screen.row(static_cast<int>(pixel.y))[static_cast<int>(pixel.x)] & 0xffffffU;
            // Equality with the tint rules out shaded and covered spots, and full opacity rules
            // out soft edges.
            if (shown == packed(seen.color) && shape.alphaAt(local) == 1)
                points.push_back(corner + local);
        }
    }
    return points;
}

void MemoryPlayer::tapArrow()
{
    tap(Point{app.W - 40, app._centerY});
    wait(1000);
}

void MemoryPlayer::paint(int number, int swatch)
{
    const auto points = barePointsOf(number);
    select(swatch);
    // Throws if no part of the area is bare.
    tap(points.at(points.size() / 2));
}

void MemoryPlayer::paintAll(const std::vector<int>& choices)
{
    // From the top down, so that no white area is taken for the one beneath it.
    for (int number = static_cast<int>(choices.size()); number >= 1; --number)
        paint(number, choices[number - 1]);
}

void MemoryPlayer::colorIn(const std::vector<int>& choices)
{
    tapArrow();
    paintAll(choices);
    tapArrow();
}

} // namespace tests
