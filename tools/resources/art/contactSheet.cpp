/*
 * Draws an overview page of pictures for people to look at. The sources are first gathered into
 * cells, then layOut gives each cell its scale and place and finds the page's height, and only
 * then can the page be made and the cells drawn. One cairo context serves all cells, so drawCell
 * sets up its own coordinates each time.
 */
#include "art/art.hpp"
#include "art/picture.hpp"

#include <pango/pangocairo.h>

namespace resources {
namespace {

constexpr int pageWidth = 1600;
constexpr int margin = 12;
constexpr int labelHeight = 34;
constexpr int minCellWidth = 150;
/// Larger pictures are reduced to this, or to what keeps a crowded page viewable.
constexpr double maxSide = 760;
constexpr double maxPictureArea = 2'200'000;

struct Cell {
    std::string name;
    Picture picture;
    double scale = 1;
    PixelRect area;
};

std::vector<Cell> collectCells(const std::vector<Path>& sources)
{
    std::vector<Cell> cells;
    Inputs inputs;
    for (const auto& source : sources) {
        if (source.extension() != ".json") {
            // A lone drawing acts as its own manifest: its file name, taken relative to its own
            // directory, leads back to the file.
            cells.push_back({source.filename(), Picture(source.filename().string(), source, inputs)});
            continue;
        }
        const Json manifest = inputs.readJson(source);
        for (const auto& [name, entry] : entriesOf(manifest).items())
            cells.push_back({Path(name).filename(), Picture(entry, source, inputs)});
    }
    return cells;
}

/// Lays the cells out in rows and returns the page's height.
int layOut(std::vector<Cell>& cells)
{
    double area = 0;
    for (const auto& cell : cells)
        area += cell.picture.width() * cell.picture.height();
    // A crowded page shrinks its pictures by their number: 55 cells get 1.2 * sqrt(2200000 / 55) =
    // 240 pixels for the longest side. Without cells the area is 0, so the division is not
    // reached.
    const double longestSide = std::min(
        maxSide, area > maxPictureArea ? 1.2 * std::sqrt(maxPictureArea / double(cells.size())) : maxSide);
    int x = margin;
    int y = margin;
    int bottom = margin;
    for (auto& [name, picture, scale, place] : cells) {
        // Small pictures are not enlarged.
        scale = std::min(1.0, longestSide / std::max(picture.width(), picture.height()));
        const int width = static_cast<int>(picture.width() * scale);
        const int height = static_cast<int>(picture.height() * scale);
        // A narrow picture still takes minCellWidth, which leaves room for its label. A new row
        // starts below the lowest cell so far, whose label and margin `bottom` already includes: a
        // picture 100 high at y 12 gives 158.
        if (x + std::max(width, minCellWidth) > pageWidth) {
            x = margin;
            y = bottom;
        }
        place = {x, y, width, height};
        x += std::max(width, minCellWidth) + margin;
        bottom = std::max(bottom, y + height + labelHeight + margin);
    }
    return bottom;
}

void drawCell(cairo_t* context, const Cell& cell)
{
    // Drops the translation and scale that the previous cell left in the shared context.
    cairo_identity_matrix(context);
    cairo_translate(context, cell.area.x, cell.area.y);
    cairo_set_source_rgb(context, 0.87, 0.91, 0.92);
    cairo_rectangle(context, 0, 0, cell.area.width, cell.area.height);
    cairo_fill(context);

    const std::string label = "<span font='Noto Sans 8'>" + cell.name + "\n" +
                              std::to_string(cell.picture.width()) + " × " +
                              std::to_string(cell.picture.height()) + "</span>";
    PangoLayout* layout = pango_cairo_create_layout(context);
    pango_layout_set_markup(layout, label.c_str(), -1);
    cairo_set_source_rgb(context, 0.2, 0.2, 0.2);
    cairo_move_to(context, 0, cell.area.height + 2);
    pango_cairo_show_layout(context, layout);
    g_object_unref(layout);

    // Clears the current point that placing the label set, so that the picture starts with an
    // empty path.
    cairo_new_path(context);
    cairo_scale(context, cell.scale, cell.scale);
    cell.picture.draw(context);
}

} // namespace

void drawContactSheet(const std::vector<Path>& sources, const Path& file)
{
    std::vector<Cell> cells = collectCells(sources);
    // Also fills in the scale and area of each cell, which drawCell reads.
    Bitmap page(pageWidth, layOut(cells));
    const Context context = page.context();
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_paint(context.get());
    for (const auto& cell : cells)
        drawCell(context.get(), cell);
    // A bare file name has an empty parent path; made absolute, it has a directory to create.
    create_directories(absolute(file).parent_path());
    page.writePng(file);
}

} // namespace resources
