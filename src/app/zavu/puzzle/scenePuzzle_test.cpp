/*
 * Sets up a board without pictures or game flow: nine coloured slots in a grid and a row of nine
 * cyan pieces, matched by id. It turns on sendsStraysHome, which the levels' own rules leave
 * unset.
 */
#include "app/lib/screen.hpp"
#include "app/zavu/puzzle/board.hpp"

#include <cstdlib>

namespace app::puzzle {
namespace {

constexpr Point origin{125, 125};
constexpr int gridSide = 3;
constexpr int pieceCount = gridSide * gridSide;
constexpr int noPiecesId = 0;
constexpr Color cyan{0, 1, 1};

/// A bench for dragging and snapping, with plain squares. No screen leads here, and none leads away.
class Bench : public Screen {
public:
    using Screen::Screen;

private:
    void create() override
    {
        Board& board = view().add<Board>(Rules{.sendsStraysHome = true});
        // Covers the whole stage with a slot whose id no piece has, as theirs run from 1 to 9.
        board.makeSlot(addRect(board, stage.contentSize, _myColors.grisOscuro, center()), noPiecesId);

        for (int id = 1; id <= pieceCount; ++id) {
            // For id 6, div(5, 3) gives row 1 and column 2, so the slot's place is (625, 375).
            const auto [row, column] = std::div(id - 1, gridSide);
            const Point place = origin + Point{250.0 * column, 250.0 * row};
            board.makeSlot(addRect(board, {150, 150}, randomColor(), place), id);
        }
        // The row runs from x 235 for id 1 to x 1115 for id 9, at y 575.
        for (int id = 1; id <= pieceCount; ++id)
            board.makePiece(addRect(board, {100, 100}, cyan, origin + Point{110.0 * id, 450}), id);
    }

    Color randomColor()
    {
        const auto channel = [this] { return stage.random.between(1, 255) / 255.0; };
        return {channel(), channel(), channel()};
    }
};

} // namespace
} // namespace app::puzzle

void app::definePuzzleBench(App& app)
{
    app.define<puzzle::Bench>("zavu/puzzle/scenePuzzle_test");
}
