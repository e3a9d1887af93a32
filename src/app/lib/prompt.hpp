#pragma once

#include "app/lib/screen.hpp"

namespace app {

/// A dialog that puts a question to a parent, on a panel in the middle of the dimmed screen.
class Prompt : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void addPanel(Color color);
    /// A rounded rectangle with a label, darker while it is pressed.
    void addTextButton(const std::string& label, double width, Color color, Point place, Action onRelease);

    const Rect panel{W / 4, H * 3 / 16, W / 2, H * 5 / 8};
};

} // namespace app
