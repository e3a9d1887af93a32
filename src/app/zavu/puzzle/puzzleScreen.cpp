/*
 * Builds what the puzzle levels share: the buttons, and a board on which each piece gets a slot
 * with the same id. The screens pass in what differs between them: the rules, the sheet, the
 * tables and the button actions.
 */
#include "app/zavu/puzzle/puzzleScreen.hpp"

namespace app::puzzle {

LevelButtons& PuzzleScreen::addControls(const std::function<void(int)>& onLevel, Action onLanguage)
{
    LevelButtons& levelButtons = addLevelButtons(view(), app, [this, onLevel](int level) {
        app.playSndClickButton();
        onLevel(level);
    });
    addCornerButtons(view(), app,
                     {.onBack = withClick([this] { enter(scenes::gamesMenu); }),
                      .onLanguage = withClick(std::move(onLanguage)),
                      .onInformation = withClick([this] {
                          enter(scenes::gameInformation, {{"txtPath", "zavu/puzzle/txtPedagogicalInfo"}});
                      })});
    return levelButtons;
}

Board& PuzzleScreen::addBoard(const Rules& rules, const Sheet& sheet, std::span<const PieceLayout> pieces,
                              std::span<const Point> starts)
{
    Board& board = view().add<Board>(rules);
    // Ids count from 1 and the spans from 0. `starts` is indexed unchecked, so it must be at least
    // as long as `pieces`.
    for (int id = 1; id <= std::ssize(pieces); ++id) {
        const auto& [frame, slot, side] = pieces[id - 1];
        board.makePiece(addImage(board, sheet[frame], starts[id - 1]), id);

        // Starts are used as given, but slots are offsets and need the centre added.
        auto& square = addRect(board, {side, side}, _myColors.negro, center() + slot);
        square.alpha = 0;
        board.makeSlot(square, id);
    }
    return board;
}

} // namespace app::puzzle
