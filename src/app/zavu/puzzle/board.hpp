#pragma once

#include "app/lib/ui.hpp"
#include "engine/physics/world.hpp"

#include <deque>

namespace app::puzzle {

/// What the boards do differently.
struct Rules {
    double glideTime = 100;
    /// Pieces push each other apart until they are first touched.
    bool piecesStartSolid = false;
    /// Overlaps count only from the first touch on, so a piece dealt over its own slot does not snap.
    bool tracksFromFirstTouch = false;
    bool raisesTouchedPiece = false;
    /// The piece is taken from the finger. Otherwise it snaps when it is let go.
    bool snapsWhileDragged = false;
    /// A piece let go over a wrong slot glides back to where it started.
    bool sendsStraysHome = false;
    /// `onSolved` waits until a glide ends.
    bool solvedAfterGlide = false;
};

/// Pieces that are dragged onto the slot with their id. Its children become either by being marked so.
class Board : public engine::World {
public:
    Board(engine::Stage& stage, const Rules& rules) : World(stage), rules_(rules) {}

    /// Called once, when every piece is in place.
    Action onSolved;

    void makePiece(engine::Node& child, int id);
    void makeSlot(engine::Node& child, int id);

private:
    struct Slot {
        engine::Node* node;
        int id;
    };
    struct Piece {
        engine::Node& node;
        engine::Body& body;
        int id;
        Point home;
        Point grabOffset;
        /// The last slot that it began to overlap, for as long as it does.
        const Slot* collidedWith = nullptr;
        bool rightPosition = false;
        Task glide;
    };

    void onPlayerCollision(Piece& piece, engine::ContactPhase phase, const engine::Node* other);
    void drag(Piece& piece, const Touch& touch);
    void grab(Piece& piece, Point finger);
    void drop(Piece& piece);
    bool fits(const Piece& piece) const;
    void snap(Piece& piece);
    void glide(Piece& piece, Point to, Action onArrival = {}) const;
    void checkSolved();

    Rules rules_;
    // Deques, since handlers keep references to their elements.
    std::deque<Slot> slots_;
    std::deque<Piece> pieces_;
    /// The slot that any piece last began to overlap.
    const Slot* currSlot_ = nullptr;
    bool wasTouched_ = false;
};

} // namespace app::puzzle
