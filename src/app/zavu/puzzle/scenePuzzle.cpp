/*
 * Runs levels 1 and 2 in one scene that rebuilds itself in place. create makes the backdrop and
 * buttons once; refresh then swaps the picture and board for those of level_. Solving a board
 * raises level_ and shows an overlay that is told the new number, while the button for level 3
 * leads to a scene of its own.
 */
#include "app/zavu/puzzle/puzzleScreen.hpp"

#include <algorithm>

namespace app::puzzle {
namespace {

constexpr Rules rules{.piecesStartSolid = true};
constexpr double columnStep = 50;
constexpr double levelUpFade = 400;

/// Levels 1 and 2: a picture with empty places, and a column of the pieces that fill them.
class InsetPuzzle : public PuzzleScreen {
public:
    using PuzzleScreen::PuzzleScreen;

private:
    void create() override
    {
        addBackdrop(view(), _myColors.blanco);
        // A missing level becomes 1, and a 3 becomes 2, since this scene has tables for only two
        // levels.
        level_ = std::clamp(parameter<int>("currentLevel").value_or(1), 1, 2);
        // Has to be set before refresh, which marks the current level through it.
        levelButtons_ = &addControls([this](int level) { startLevel(level); },
                                     [this] {
                                         // Replaces the games menu, which show put here, with this
                                         // scene before leaving for the chooser.
                                         app._lastScene = name();
                                         enter(scenes::languageChooser);
                                     });
        refresh();
    }

    void show(Phase phase) override
    {
        PuzzleScreen::show(phase);
        if (phase == Phase::did)
            app.analytics.logEvent("Screen: Puzzle App");
    }

    void startLevel(int level)
    {
        if (level == 3) {
            enter(scenes::puzzleLevel3);
        } else {
            level_ = level;
            refresh();
        }
    }

    void refresh() override
    {
        // The old board and picture must go first, because buildLevel overwrites the only handles
        // to them. On the first call, from create, both handles are still empty.
        cleanScreen();
        levelButtons_->mark(level_);
        if (level_ == 1)
            buildLevel("puzzle-level1", level1, center(450, -50));
        else
            buildLevel("puzzle-level2", level2, {W - 150, _centerY - 150});
    }

    void cleanScreen()
    {
        board_.remove();
        picture_.remove();
    }

    void buildLevel(const std::string& picture, std::span<const PieceLayout> pieces, Point columnTop)
    {
        std::vector<Point> column;
        // The seven pieces of level 2 start 0, 50 and so on up to 300 below columnTop.
        for (int row = 0; row < std::ssize(pieces); ++row)
            column.push_back(columnTop + Point{0, row * columnStep});

        const Sheet sheet = loadSheet("zavu/puzzle/scenePuzzle_tp", "img/zavu/puzzle/tp_scenePuzzle.png");
        picture_ = addImage(view(), sheet[picture], {center() + pictureEdge, anchors::left});
        board_ = addBoard(rules, sheet, pieces, column);
        board_->onSolved = [this] {
            // Solving level 1 stores and passes on 2; solving level 2 passes on 3.
            showOverlay(scenes::puzzleLevelUp, {{"currentLevel", ++level_}}, levelUpFade);
        };
    }

    int level_ = 1;
    LevelButtons* levelButtons_ = nullptr;
    Handle<Image> picture_;
    Handle<Board> board_;
};

} // namespace
} // namespace app::puzzle

void app::definePuzzle(App& app)
{
    app.define<puzzle::InsetPuzzle>(scenes::puzzle);
}
