#pragma once

#include "app/lib/ui.hpp"

namespace app::memory {

/// The swatches of one screen, of which the child selects one.
class ColorTray : public Group {
public:
    ColorTray(engine::Stage& stage, int level, const std::vector<std::string>& colors);

    /// Empty until a swatch is selected.
    const std::string& selectedColor() const { return selectedColor_; }

private:
    void colorTouchListener(engine::Rectangle& swatch, const std::string& color);

    engine::Rectangle* selected_ = nullptr;
    std::string selectedColor_;
};

} // namespace app::memory
