/*
 * Edits a line of UTF-8 text at a caret that is kept as a byte index. Touches place the caret,
 * while typed text and keys arrive through `TextInput`, which also switches editing on and off.
 * Insertions and deletions go through `replace`, which ends in `moveCaret`, so the line slides and
 * the caret shows after each change.
 */
#include "engine/widgets/textField.hpp"

#include "engine/stage.hpp"

#include <algorithm>
#include <glib.h>

namespace engine {
namespace {

constexpr double caretWidth = 2;
constexpr double blinkTime = 530;

// The index must lie on a character boundary. In "aé", which has 3 bytes, the step back from 3
// leads to 1; at 0 it stays.
std::size_t characterBefore(const std::string& text, std::size_t index)
{
    return index == 0 ? 0 : g_utf8_prev_char(&text[index]) - text.data();
}

std::size_t characterAfter(const std::string& text, std::size_t index)
{
    return index == text.size() ? index : g_utf8_next_char(&text[index]) - text.data();
}

} // namespace

TextField::TextField(Stage& stage, Size size, const TextStyle& style)
    : Group(stage),
      size_(size),
      line_(add<Text>("", style)),
      caret_(add<Rectangle>(Size{caretWidth, style.size * 1.1}, style.color))
{
    line_.place({0, size.height / 2, anchors::left});
    caret_.place({0, size.height / 2, anchors::left});
    caret_.visible = false;
}

bool TextField::handleTouch(const Touch& touch)
{
    if (touch.phase == TouchPhase::began) {
        stage().textInput.beginEditing(*this);
        moveCaret(line_.indexAt(line_.toLocal(touch.at).x));
    }
    return true;
}

void TextField::setEditing(bool editing)
{
    caret_.visible = editing;
    blinking_.cancel();
    if (editing)
        blinking_ = every(blinkTime, [this] { caret_.visible = !caret_.visible; }).spare();
}

void TextField::insert(const std::string& typed)
{
    // Invalid bytes would break the stepping by characters, so GLib replaces them in a copy that
    // has to be freed with `g_free`.
    const std::unique_ptr<char, void (*)(void*)> valid(g_utf8_make_valid(typed.c_str(), -1), g_free);
    replace(caretIndex_, caretIndex_, valid.get());
}

void TextField::press(device::EditKey key)
{
    using enum device::EditKey;
    switch (key) {
    case backspace:
        // At the start of the text both ends are 0, and nothing is deleted.
        return replace(characterBefore(text(), caretIndex_), caretIndex_, "");
    case forwardDelete:
        return replace(caretIndex_, characterAfter(text(), caretIndex_), "");
    case left:
        return moveCaret(characterBefore(text(), caretIndex_));
    case right:
        return moveCaret(characterAfter(text(), caretIndex_));
    case done:
        return stage().textInput.endEditing();
    }
}

void TextField::replace(std::size_t from, std::size_t to, const std::string& replacement)
{
    line_.setText(std::string(text()).replace(from, to - from, replacement));
    moveCaret(from + replacement.size());
}

void TextField::moveCaret(std::size_t index)
{
    caretIndex_ = index;
    const double room = size_.width - caretWidth;
    const double inLine = line_.caretAt(index);
    // The leftmost position the line needs. Taking the larger value pulls a shortened line back to
    // the right, so no gap stays behind its end.
    const double showingLineEnd = std::min(0.0, room - line_.size().width);
    // The bounds keep the caret between 0 and `room`. With a room of 100 and a line of 150, a
    // caret at the end moves the line to -50 and stands at 100; a caret then moved to 20 in the
    // line brings it to -20 and stands at 0.
    line_.x = std::clamp(std::max(line_.x, showingLineEnd), -inLine, room - inLine);
    caret_.x = line_.x + inLine;
    setEditing(true); // The caret does not blink while it moves.
}

} // namespace engine
