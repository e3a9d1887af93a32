/*
 * Follows one finger at a time and delivers its touch to the node with the focus or, without one,
 * to the nodes under the finger until one takes it. The end or cancellation of a touch clears both
 * finger and focus.
 */
#include "engine/touch.hpp"

#include "engine/display/node.hpp"

#include <cmath>

namespace engine {
namespace {

/// A toddler's tap is not a point.
constexpr double maxTapTravel = 20;

} // namespace

void TouchRouter::handle(TouchPhase phase, Point at, std::int64_t finger)
{
    at = {std::round(at.x), std::round(at.y)};
    if (phase == TouchPhase::began) {
        // The cancellation also drops the old focus, so the new touch starts without one.
        if (finger_)
            deliver(TouchPhase::cancelled, touch_.at);
        finger_ = finger;
        touch_.start = at;
    }
    if (finger_ == finger)
        deliver(phase, at);
}

Node* TouchRouter::focus() const
{
    return focus_.get();
}

void TouchRouter::cancelFocus()
{
    if (focus_)
        deliver(TouchPhase::cancelled, touch_.at);
}

void TouchRouter::deliver(TouchPhase phase, Point at)
{
    touch_.phase = phase;
    touch_.at = at;
    if (focus_)
        focus_->handleTouch(touch_);
    else
        offerUnderFinger();
    if (touch_.isOver()) {
        finger_.reset();
        focus_ = {};
    }
}

void TouchRouter::offerUnderFinger()
{
    // Handles, because a handler may remove nodes that are still to be asked.
    std::vector<Handle<Node>> nodes;
    if (Node* root = root_())
        root->collectHits(touch_.at, nodes);
    for (const auto& node : nodes)
        if (node && node->handleTouch(touch_))
            return;

    // A touch that no node took is a tap if it ends at most 20 units from its start.
    if (touch_.phase != TouchPhase::ended || touch_.travel().length() > maxTapTravel)
        return;
    for (const auto& node : nodes) {
        if (node && node->onTap) {
            node->onTap();
            return;
        }
    }
}

} // namespace engine
