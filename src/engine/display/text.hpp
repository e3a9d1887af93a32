#pragma once

#include "engine/display/fonts.hpp"
#include "engine/display/node.hpp"

namespace engine {

enum class Align { left, center, right };

struct TextStyle {
    /// Empty for the system font.
    std::string font;
    double size = 30;
    Color color = black;
    /// If set, the text wraps in a box of this width.
    double width = 0;
    Align align = Align::center;
    /// If set, the box is this high, and the text starts at its top and shrinks to stay within it.
    double height = 0;
    /// The text shrinks until it is no larger than these, where they are set.
    double maxWidth = 0;
    double maxHeight = 0;
    /// A BCP 47 tag; empty for the fonts' default.
    std::string language;
};

class Text : public Node {
public:
    Text(Stage& stage, std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    void setText(std::string text);
    void setColor(Color color);
    void setFontSize(double size);

    // For a text of one line: between a caret's place in bytes and its distance from the left end.
    double caretAt(std::size_t index) const;
    std::size_t indexAt(double distance) const;

    Size size() const override { return size_; }
    Rect inkArea() const override { return ink_; }
    void paint(cairo_t* context, const Brush& brush) const override;
    Description describe() const override;

private:
    void fit();
    /// Returns the factor by which the text is too large at that size: above 1 if it does not fit.
    double layOut(double fontSize);

    std::string text_;
    TextStyle style_;
    TextLayout layout_{nullptr, nullptr};
    Size size_;
    Rect ink_;
    /// How far below its own place the layout is painted.
    double drop_ = 0;
};

} // namespace engine
