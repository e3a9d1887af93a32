#pragma once

#include "app/lib/gameControls.hpp"
#include "app/lib/screen.hpp"
#include "app/zavu/puzzle/board.hpp"
#include "app/zavu/puzzle/levels.hpp"

#include <span>

namespace app::puzzle {

/// What the screen of levels 1 and 2 and that of level 3 have in common.
class PuzzleScreen : public Screen {
public:
    using Screen::Screen;

protected:
    void show(Phase /*phase*/) override { app._lastScene = scenes::gamesMenu; }

    /// The level buttons and those in the bottom corners. Each clicks before it acts.
    LevelButtons& addControls(const std::function<void(int level)>& onLevel, Action onLanguage);
    /// `starts` has a place on the screen for each of the pieces.
    Board& addBoard(const Rules& rules, const Sheet& sheet, std::span<const PieceLayout> pieces,
                    std::span<const Point> starts);
};

} // namespace app::puzzle
