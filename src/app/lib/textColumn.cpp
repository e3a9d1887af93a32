/*
 * Stacks texts downwards in a vertical scroller, where `end_` marks the bottom of the last one and
 * append() starts from it. The content length follows the texts alone, so pictures have to fit
 * beside them. The paper takes its height from the same columnHeight() and reaches a little below
 * the column.
 */
#include "app/lib/textColumn.hpp"

namespace app {
namespace {

constexpr double reachBelowCenter = 190;
constexpr double bottomMargin = 50;
constexpr double paperBelowColumn = 22;
constexpr Color ink = engine::rgb(62, 62, 61);
constexpr Color paper = engine::rgb(255, 250, 240);

double columnHeight(const App& app)
{
    // With `_centerY` at 360 the column ends at 550 and is 360 high.
    return app._centerY + reachBelowCenter - TextColumn::top;
}

} // namespace

// The picture group is made before any text, which keeps later pictures beneath them.
TextColumn::TextColumn(engine::Stage& stage, const App& app, double width, double textWidth)
    : Scroller(stage, {width, columnHeight(app)}, engine::Axis::vertical),
      textWidth_(textWidth),
      align_(app.rtl ? engine::Align::right : engine::Align::left),
      pictures_(content().add<Group>())
{
    place(app.top(top));
}

Rect TextColumn::append(std::string text, const std::string& font, double fontSize, double gap)
{
    const Point corner{(size().width - textWidth_) / 2, end_ + gap};
    const Text& added = addText(content(), std::move(text), {font, fontSize, ink, textWidth_, align_},
                                {corner, anchors::topLeft});
    // A title 36 high with a gap of 20 ends at 56, and a gap of 10 then puts the next text at 66.
    end_ = corner.y + added.size().height;
    setContentLength(end_ + bottomMargin);
    return {corner.x, corner.y, textWidth_, added.size().height};
}

void TextColumn::addPicture(Picture picture, Place place)
{
    addImage(pictures_, std::move(picture), place);
}

void addColumnPaper(Group& parent, const App& app, double width)
{
    addRect(parent, {width, columnHeight(app) + paperBelowColumn}, paper, app.top(TextColumn::top), 24);
}

} // namespace app
