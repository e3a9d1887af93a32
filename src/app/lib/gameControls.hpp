#pragma once

#include "app/app.hpp"
#include "app/lib/ui.hpp"

#include <array>

namespace app {

struct LevelRow {
    /// The levels, from the bottom of the stacking order up.
    std::array<int, 3> stacking{1, 2, 3};
    /// For each level, from the screen's right edge to the marker's centre.
    std::array<double, 3> markerInsets{276, 166, 56};
};

/// The three level buttons in the top-right corner, and the owl that marks the level in play.
class LevelButtons : public Group {
public:
    /// `buttons` holds the frames "btnLevel1Default" to "btnLevel3Over".
    LevelButtons(engine::Stage& stage, const Sheet& buttons, Picture marker,
                 const std::function<void(int)>& onLevel, const LevelRow& row = {});

    void mark(int level);

private:
    LevelRow row_;
    Image* marker_;
};

/// With the frames of the shared UI sheet.
LevelButtons& addLevelButtons(Group& parent, const App& app, const std::function<void(int level)>& onLevel,
                              const LevelRow& row = {});

struct CornerActions {
    Action onBack;
    Action onLanguage;
    Action onInformation;
};

/// A game's Back and language buttons at the bottom left, and its information button at the bottom right.
void addCornerButtons(Group& parent, const App& app, CornerActions actions);

} // namespace app
