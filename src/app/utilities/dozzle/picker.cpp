/*
 * Keeps a vertical list of labels with one row picked. When the finger lifts, pickNearest turns
 * the offset into a row index, restyles the old and new rows, scrolls the new one into place and
 * calls onPick; a cancelled touch only scrolls back. Row i is in place at firstOffset - i *
 * rowHeight, a rule that pickNearest and scrollToPicked share.
 */
#include "app/utilities/dozzle/picker.hpp"

#include <cmath>

namespace app::dozzle {
namespace {

constexpr double pickedFontSize = 50;
constexpr double growTime = 400;
constexpr double labelWidth = 300;
constexpr Color dimmed = engine::black.withAlpha(0.5);

} // namespace

Picker::Picker(engine::Stage& stage, const std::vector<std::string>& labels, Style style)
    : Scroller(stage, style.size, engine::Axis::vertical), style_(std::move(style))
{
    // The offset at the moment of release decides the pick, so the list must not run on by itself.
    bounces = false;
    coasts = false;
    setLimits(style_.lowestOffset, style_.firstOffset);
    scrollTo(style_.firstOffset, 0);
    for (const std::string& label : labels)
        addRow(label);
    // Needs at least one label, since front() of an empty vector is undefined.
    restyle(rows_.front(), engine::black, pickedFontSize, 0);

    onScroll = [this](const Touch& touch) {
        if (touch.phase == TouchPhase::ended)
            pickNearest();
        else if (touch.phase == TouchPhase::cancelled)
            scrollToPicked();
    };
}

void Picker::addRow(const std::string& label)
{
    const Point middle = style_.firstRow + Point{0, static_cast<double>(rows_.size()) * style_.rowHeight};
    if (style_.rowFace)
        makeTile(addButton(content(), *style_.rowFace, middle, {}), {});
    rows_.push_back({&addText(
        content(), label,
        {.font = style_.font, .size = style_.fontSize, .color = dimmed, .maxWidth = labelWidth}, middle)});
}

void Picker::pickNearest()
{
    // With firstOffset 50, rowHeight 80 and an offset of -120, 170 / 80 = 2.125 gives row 2. A
    // negative result wraps to a huge index, so the one check below covers both ends.
    const std::size_t nearest = std::lround((style_.firstOffset - offset()) / style_.rowHeight);
    if (nearest >= rows_.size())
        return;
    // Dim first, highlight second: if the same row is picked again, it must end up black and
    // large.
    restyle(rows_[picked_], dimmed, style_.droppedFontSize, style_.dropTime);
    picked_ = nearest;
    restyle(rows_[picked_], engine::black, pickedFontSize, growTime);
    scrollToPicked();
    if (onPick)
        onPick();
}

void Picker::scrollToPicked()
{
    scrollTo(style_.firstOffset - static_cast<double>(picked_) * style_.rowHeight);
}

void Picker::restyle(Row& row, Color color, double fontSize, double time)
{
    Text& label = *row.label;
    label.setColor(color);
    // An earlier tween still running would fight the new one over the font size.
    row.resizing.cancel();
    const auto resize = [&label, from = label.style().size, fontSize](double progress) {
        label.setFontSize(std::lerp(from, fontSize, progress));
    };
    if (time == 0)
        resize(1);
    else
        row.resizing = label.tween({time, engine::easing::outQuad}, resize);
}

} // namespace app::dozzle
