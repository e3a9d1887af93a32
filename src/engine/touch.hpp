#pragma once

#include "device/input.hpp"
#include "engine/geometry.hpp"
#include "engine/owner.hpp"

#include <optional>

namespace engine {

class Node;
using device::TouchPhase;

/// Positions are whole content units on the screen.
struct Touch {
    TouchPhase phase;
    Point at;
    Point start;

    Point travel() const { return at - start; }
    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// Turns any number of fingers into one touch at a time, and finds who takes it.
class TouchRouter {
public:
    /// `root` gives the part of the display list that takes touches now, if any does.
    explicit TouchRouter(std::function<Node*()> root) : root_(std::move(root)) {}

    /// A new finger takes over: the earlier touch is cancelled, and its finger ignored from then on.
    void handle(TouchPhase phase, Point at, std::int64_t finger);

    /// The node gets the rest of the touch, wherever the finger goes.
    void setFocus(Handle<Node> node) { focus_ = std::move(node); }
    Node* focus() const;
    /// Takes the touch away from the node that has the focus.
    void cancelFocus();

private:
    void deliver(TouchPhase phase, Point at);
    void offerUnderFinger();

    std::function<Node*()> root_;
    std::optional<std::int64_t> finger_;
    Touch touch_{};
    Handle<Node> focus_;
};

} // namespace engine
