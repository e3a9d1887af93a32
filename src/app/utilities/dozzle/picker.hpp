#pragma once

#include "app/lib/ui.hpp"

namespace app::dozzle {

/// A list that is dragged up and down. When the finger lifts, the row nearest to the band is picked.
class Picker : public Scroller {
public:
    struct Style {
        Size size;
        double rowHeight;
        /// The first row's centre in the content.
        Point firstRow;
        /// The offset at which the first row lies in the band. The list goes no further down.
        double firstOffset;
        double lowestOffset;
        std::string font;
        double fontSize;
        /// The size that a label shrinks to when another is picked, and how long that takes.
        double droppedFontSize;
        double dropTime = 0;
        /// If set, each row is a button with this face, on which a tap picks nothing.
        std::optional<Picture> rowFace;
    };

    /// The first row starts out picked.
    Picker(engine::Stage& stage, const std::vector<std::string>& labels, Style style);

    /// Also called when the same row is picked again.
    Action onPick;

    std::size_t picked() const { return picked_; }

private:
    struct Row {
        Text* label;
        Task resizing;
    };

    void addRow(const std::string& label);
    void pickNearest();
    void scrollToPicked();
    static void restyle(Row& row, Color color, double fontSize, double time);

    Style style_;
    std::vector<Row> rows_;
    std::size_t picked_ = 0;
};

} // namespace app::dozzle
