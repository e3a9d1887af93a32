/*
 * Builds the tray of colour swatches and keeps track of the selected one. The constructor picks a
 * grid by level and fills it row by row from the list of colour names; a touch that ends on a
 * swatch moves the outline there and stores its name for selectedColor().
 */
#include "app/zavu/memory/colorTray.hpp"

#include "app/lib/fillColor.hpp"
#include "engine/stage.hpp"

#include <array>

namespace app::memory {
namespace {

constexpr double lean = 7.5;
constexpr double cornerRadius = 10;
constexpr Color frameColor = engine::rgb(194, 195, 201);
constexpr double frameWidth = 15;

struct Grid {
    /// On the screen; the tray leans about it.
    Point origin;
    int columns;
    double side;
    /// The first swatch's centre in the tray, less half the content's width.
    Point first;
    Point step;
};

constexpr std::array<Grid, 3> grids{{
    {.origin = {30, 130}, .columns = 1, .side = 130, .first = {-270, 190}, .step = {0, 170}},
    {.origin = {30, 320}, .columns = 2, .side = 120, .first = {-360, 20}, .step = {160, 130}},
    {.origin = {30, 270}, .columns = 2, .side = 100, .first = {-350, 40}, .step = {120, 110}},
}};

} // namespace

ColorTray::ColorTray(engine::Stage& stage, int level, const std::vector<std::string>& colors) : Group(stage)
{
    // Levels count from 1. One outside 1 to 3 makes at() throw.
    const Grid& grid = grids.at(level - 1);
    moveTo(grid.origin);
    rotation = lean;
    for (int i = 0; i < std::ssize(colors); ++i) {
        const int column = i % grid.columns;
        const int row = i / grid.columns;
        // Level 2 has two columns, so its fourth colour, i = 3, lands in column 1, row 1: {-360 +
        // 160, 20 + 130} is 200 left of half the content's width and 150 down.
        const Point at =
            grid.first + Point{stage.contentSize.width / 2 + column * grid.step.x, row * grid.step.y};
        auto& swatch = addRect(*this, {grid.side, grid.side}, engine::white, at, cornerRadius);
        fillColor::fill(swatch, colors[i]);
        // The handler keeps its own copy of the name, since the list is only borrowed for the
        // constructor.
        swatch.onTouch =
            whenTouchEnds([this, &swatch, color = colors[i]] { colorTouchListener(swatch, color); });
    }
}

void ColorTray::colorTouchListener(engine::Rectangle& swatch, const std::string& color)
{
    // The old outline goes before the new one is drawn. The other way round, touching the selected
    // swatch again would leave it without an outline.
    if (selected_ != nullptr)
        selected_->setStroke(frameColor, 0);
    swatch.setStroke(frameColor, frameWidth);
    selected_ = &swatch;
    selectedColor_ = color;
}

} // namespace app::memory
