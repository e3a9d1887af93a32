/*
 * Carries a puzzle piece from the first touch to its slot. Contacts reported by the physics world
 * keep collidedWith and currSlot_ up to date, and the touch handler moves the piece and asks
 * fits() whether those two match its id. A match leads to snap(), which fixes the piece for good
 * and lets checkSolved() see whether it was the last. The rules decide whether this happens during
 * the drag or on letting go.
 */
#include "app/zavu/puzzle/board.hpp"

#include <algorithm>
#include <utility>

namespace app::puzzle {

using engine::BodyKind;
using engine::ContactPhase;

void Board::makePiece(Node& child, int id)
{
    Piece& piece =
        pieces_.emplace_back(Piece{child, addBody(child, BodyKind::dynamic), id, child.position()});
    piece.body.isSolid = rules_.piecesStartSolid;
    piece.body.onCollision = [this, &piece](ContactPhase phase, const Node* other) {
        onPlayerCollision(piece, phase, other);
    };
    child.onTouch = [this, &piece](const Touch& touch) {
        drag(piece, touch);
        return true;
    };
}

void Board::makeSlot(Node& child, int id)
{
    addBody(child, BodyKind::sensor);
    slots_.push_back({&child, id});
}

void Board::onPlayerCollision(Piece& piece, ContactPhase phase, const Node* other)
{
    // Contacts with anything but a slot, such as another piece, are ignored.
    const auto slot = std::ranges::find(slots_, other, &Slot::node);
    if (slot == slots_.end() || (rules_.tracksFromFirstTouch && !wasTouched_))
        return;
    // When slots lie close together, a piece may reach the second before it leaves the first. The
    // end of the first contact must then not wipe out the second, so only the slot still noted is
    // cleared.
    if (phase == ContactPhase::began)
        piece.collidedWith = currSlot_ = &*slot;
    else if (piece.collidedWith == &*slot)
        piece.collidedWith = nullptr;
}

void Board::drag(Piece& piece, const Touch& touch)
{
    if (rules_.raisesTouchedPiece)
        piece.node.toFront();

    // Comes before the focus test, since it is grab() that takes the focus. Moves of a piece that
    // was not grabbed stop at that test.
    if (touch.phase == TouchPhase::began)
        grab(piece, touch.at);
    if (!piece.node.hasFocus())
        return;

    if (touch.phase == TouchPhase::moved) {
        piece.node.moveTo(touch.at - piece.grabOffset);
        if (rules_.snapsWhileDragged && fits(piece))
            snap(piece);
    } else if (touch.isOver() && !rules_.snapsWhileDragged) {
        drop(piece);
    }
}

void Board::grab(Piece& piece, Point finger)
{
    wasTouched_ = true;
    // A piece may be caught on its way home; the glide would otherwise go on pulling it from the
    // finger.
    piece.glide.cancel();
    piece.node.takeFocus();
    // Keeps the piece from jumping to the finger. Grabbed at {110, 95} while at {100, 100}, it has
    // the offset {10, -5}, and a finger at {210, 195} puts it at {200, 200}.
    piece.grabOffset = finger - piece.node.position();
    piece.body.isSolid = false;
}

void Board::drop(Piece& piece)
{
    if (fits(piece))
        snap(piece);
    else if (rules_.sendsStraysHome && piece.collidedWith != nullptr)
        glide(piece, piece.home);
}

bool Board::fits(const Piece& piece) const
{
    // currSlot_ is set together with collidedWith and never cleared, so once the first test holds
    // it is not null.
    return piece.collidedWith != nullptr && piece.collidedWith->id == piece.id && currSlot_->id == piece.id;
}

void Board::snap(Piece& piece)
{
    piece.node.onTouch = nullptr;
    piece.node.releaseFocus();
    // Set before the glide, so the piece already counts as placed when checkSolved() runs at once.
    piece.rightPosition = true;

    const Point place = piece.collidedWith->node->position();
    if (rules_.solvedAfterGlide) {
        glide(piece, place, [this] { checkSolved(); });
    } else {
        glide(piece, place);
        checkSolved();
    }
}

void Board::glide(Piece& piece, Point to, Action onArrival) const
{
    piece.glide = piece.node.animate(
        {.time = rules_.glideTime, .x = to.x, .y = to.y, .onComplete = std::move(onArrival)});
}

void Board::checkSolved()
{
    // Emptying onSolved before the call makes sure that it runs only once, even if another check
    // follows.
    if (onSolved && std::ranges::all_of(pieces_, &Piece::rightPosition))
        std::exchange(onSolved, nullptr)();
}

} // namespace app::puzzle
