#pragma once

#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"

namespace engine {

/// One line of text that is edited once it has been touched. It slides so that the caret stays in view.
class TextField : public Group {
public:
    TextField(Stage& stage, Size size, const TextStyle& style);

    /// Always valid UTF-8.
    const std::string& text() const { return line_.text(); }

    Size size() const override { return size_; }
    bool clipsChildren() const override { return true; }
    bool handleTouch(const Touch& touch) override;

private:
    friend class TextInput;

    void setEditing(bool editing);
    void insert(const std::string& typed);
    void press(device::EditKey key);
    void replace(std::size_t from, std::size_t to, const std::string& replacement);
    void moveCaret(std::size_t index);

    Size size_;
    Text& line_;
    Rectangle& caret_;
    /// In bytes, and never inside a character.
    std::size_t caretIndex_ = 0;
    Task blinking_;
};

} // namespace engine
