#pragma once

#include "app/lib/ui.hpp"
#include "app/zavu/memory/data/memoryLevels.hpp"
#include "app/zavu/memory/paintArea.hpp"

namespace app::memory {

/// The game's own sheet, with the arrow and the two marks.
Sheet mainSheet(engine::Stage& stage);

/// Builds the three views of a screen, each as a new group on top of the others in the game layer.
class PictureBuilder : private Layout {
public:
    struct Variant {
        /// How much further down the first screen's paint area stands in the comparison.
        double firstAreaDrop;
    };
    static constexpr Variant level1{50};
    static constexpr Variant level2{48};

    struct Coloring {
        Group& view;
        PaintAreas areas;
    };

    PictureBuilder(Group& gameLayer, Variant variant);

    /// Comes first for every screen.
    void setLevel(int level, int screen);
    const LevelRecord& record() const { return record_; }
    /// The right colour of a paint area, counted from 1.
    const std::string& getOK(std::size_t number) const { return record_.paint.at(number - 1).ok; }

    /// The model picture.
    Group& showFirst() const;
    /// The blank copy, beside the panel for the colour tray.
    Coloring showSecond() const;
    /// The child's copy beside the model, under a mark. Every area must have been painted.
    Group& showEnd(const PaintAreas& areas) const;

    static void paintImage(Image& image, const std::string& color);
    static void eraseImage() {}

private:
    Picture layer(const std::string& ending) const { return (*atlas_)[framePrefix_ + ending]; }

    Group& gameLayer_;
    Variant variant_;
    Sheet panels_;

    int key_ = 0;
    LevelRecord record_;
    std::optional<Sheet> atlas_;
    std::string framePrefix_;
};

} // namespace app::memory
