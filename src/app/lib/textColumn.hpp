#pragma once

#include "app/app.hpp"
#include "app/lib/ui.hpp"

namespace app {

/// The scrolling column of long texts on a page for parents. It places itself under the page's logo and owl.
class TextColumn : public Scroller {
public:
    /// Where the column begins on the screen; the page's header must end above it.
    static constexpr double top = 190;

    /// The texts wrap at `textWidth`, in the middle of a column of `width`.
    TextColumn(engine::Stage& stage, const App& app, double width, double textWidth);

    /// Adds a text `gap` under the last one, and returns its box in `content()`.
    Rect append(std::string text, const std::string& font, double fontSize, double gap = 0);
    /// Adds a picture that scrolls along, beneath the texts.
    void addPicture(Picture picture, Place place);

private:
    double textWidth_;
    engine::Align align_;
    Group& pictures_;
    double end_ = 0;
};

/// A sheet of paper to lie behind a column of that width, so that its texts scroll out of sight at an edge.
void addColumnPaper(Group& parent, const App& app, double width);

} // namespace app
