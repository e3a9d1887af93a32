/*
 * Builds the model picture, the blank copy and the final comparison of a memory screen. setLevel()
 * loads the screen's record and sheet, from which all three views are then drawn, so it has to run
 * before any of them. The copy is stacked as back layer, paint areas and front layer. The areas
 * made by showSecond() carry the child's colours, and the caller hands them on to showEnd().
 */
#include "app/zavu/memory/pictureBuilder.hpp"

#include "app/lib/fillColor.hpp"
#include "engine/stage.hpp"

#include <algorithm>

namespace app::memory {
namespace {

// From the level table's points to the copy's layers.
constexpr Point coloringOffset{-20, 40};
constexpr Point comparisonOffset{-470, 55};
/// The first screen's copy stands lower in the comparison.
constexpr double firstCopyDrop = 50;

} // namespace

Sheet mainSheet(engine::Stage& stage)
{
    return stage.library.sheet("zavu/memory/main_tp", "img/zavu/memory/tp_main.png");
}

PictureBuilder::PictureBuilder(Group& gameLayer, Variant variant)
    : Layout(gameLayer.stage().contentSize),
      gameLayer_(gameLayer),
      variant_(variant),
      panels_(gameLayer.stage().library.sheet("zavu/memory/bg_tp", "img/zavu/memory/tp_bg.png"))
{
}

void PictureBuilder::setLevel(int level, int screen)
{
    // Level 2, screen 5 gives key 25, which selects the record and the sheet, while the frames in
    // that sheet begin with "2-5".
    key_ = levelKey(level, screen);
    record_ = levelRecord(gameLayer_.stage(), key_);
    const std::string key = std::to_string(key_);
    atlas_ = gameLayer_.stage().library.sheet("zavu/memory/levels/" + key + "_tp",
                                              "img/zavu/memory/levels/tp_" + key + ".png");
    framePrefix_ = std::to_string(level) + "-" + std::to_string(screen);
}

Group& PictureBuilder::showFirst() const
{
    auto& view = gameLayer_.add<Group>();
    addImage(view, panels_["bg1"], center(0, 30));
    addImage(view, layer("-original"), center(-10, 60));
    return view;
}

PictureBuilder::Coloring PictureBuilder::showSecond() const
{
    auto& view = gameLayer_.add<Group>();
    addImage(view, panels_["bg2"], center(-250, 0));
    addImage(view, panels_["bg1"], center(250, 20));

    addImage(view, layer("-back"), record_.back + coloringOffset);
    PaintAreas areas;
    for (const auto& entry : record_.paint) {
        // The areas count from 1, in the table's order. The same number names the frame, such as
        // "-paint-1", and finds the right colour, so the entries must stay in step with the
        // frames.
        const std::size_t number = areas.size() + 1;
        auto& area = view.add<PaintArea>(layer("-paint-" + std::to_string(number)), getOK(number));
        area.moveTo(entry.at + coloringOffset);
        paintImage(area, "white");
        areas.push_back(&area);
    }
    // Added last, so that it covers the areas where they overlap.
    addImage(view, layer("-front"), record_.front + coloringOffset);
    return {view, areas};
}

Group& PictureBuilder::showEnd(const PaintAreas& areas) const
{
    const bool isFirst = key_ == levelKey(1, 1);
    // On the first screen, key 11, the fixed layers go down by 50 and the areas by the variant's
    // own amount, which is 48 for level2.
    const Point layerOffset = comparisonOffset + Point{0, isFirst ? firstCopyDrop : 0};
    const Point areaOffset = comparisonOffset + Point{0, isFirst ? variant_.firstAreaDrop : 0};

    auto& view = gameLayer_.add<Group>();
    addImage(view, panels_["bg3"], center(0, 40));
    addImage(view, layer("-original"), center(240, 50));

    addImage(view, layer("-back"), record_.back + layerOffset);
    // New images are made, since the areas themselves stay in the colouring view. Taking off
    // coloringOffset gives back the table's point, so an area ends up 450 further left and 15
    // lower than it was, plus the first screen's drop.
    for (const PaintArea* area : areas)
        paintImage(addImage(view, area->picture(), area->position() - coloringOffset + areaOffset),
                   area->color);
    addImage(view, layer("-front"), record_.front + layerOffset);

    // One wrong colour is enough for the error mark.
    const bool isRight = std::ranges::all_of(areas, &PaintArea::isPaintedOK);
    addImage(view, mainSheet(view.stage())[isRight ? "ok" : "error"], center());
    return view;
}

void PictureBuilder::paintImage(Image& image, const std::string& color)
{
    fillColor::fill(image, color);
}

} // namespace app::memory
