/*
 * Gives display nodes their transform, animation, hit order and end of life. Removal has two
 * stages: `remove` ends a node and its descendants at once and flags the groups above, and `sweep`
 * later follows those flags down and frees the dead. Until then they stay in their group's list,
 * so references to them hold. Timers and tweens run on the stage's clock with the node as owner.
 */
#include "engine/display/node.hpp"

#include "engine/stage.hpp"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <numbers>

namespace engine {

void Brush::setColor(cairo_t* context, Color color) const
{
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha * alpha);
}

Node::Node(Stage& stage) : stage_(stage), id_(stage.newNodeId()) {}

void Node::moveTo(Point point)
{
    x = point.x;
    y = point.y;
}

void Node::place(const Place& place)
{
    moveTo(place.at);
    anchor = place.anchor;
}

void Node::scaleTo(Size size)
{
    // `size()` leaves out the scale, so calls don't build on each other: 200 wide to 50 gives 0.25
    // each time. Neither side of the size may be zero.
    xScale = size.width / this->size().width;
    yScale = size.height / this->size().height;
}

void Node::remove()
{
    endWithChildren();
    // `sweep` enters only flagged groups, so every group up to the root needs the flag.
    for (Group* group = parent_; group != nullptr; group = group->parent_)
        group->needsSweep_ = true;
}

void Node::endWithChildren()
{
    endLife();
    for (const auto& child : children())
        child->endWithChildren();
}

void Node::toFront()
{
    auto& siblings = parent_->children_;
    const auto own = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // The others keep their order: moving B turns A B C D into A C D B.
    std::rotate(own, own + 1, siblings.end());
}

Task Node::after(double delay, Action action) const
{
    return stage_.clock.after(*this, delay, std::move(action));
}

Task Node::every(double interval, Action action, int times) const
{
    return stage_.clock.every(*this, interval, std::move(action), times);
}

Task Node::tween(Tween tween, std::function<void(double)> apply) const
{
    return stage_.clock.tween(*this, std::move(tween), std::move(apply));
}

Task Node::animate(const Transition& transition)
{
    struct Track {
        double* value;
        double from;
        double to;
    };
    // Start values are taken now. Values without a target are left alone, so another transition
    // may move them meanwhile.
    std::vector<Track> tracks;
    for (const auto& [value, target] : {std::pair{&x, transition.x},
                                        {&y, transition.y},
                                        {&xScale, transition.scale},
                                        {&yScale, transition.scale},
                                        {&rotation, transition.rotation},
                                        {&alpha, transition.alpha}})
        if (target)
            tracks.push_back({value, *value, *target});

    return tween({transition.time, transition.easing, transition.iterations, transition.onComplete},
                 [tracks](double progress) {
                     for (const auto& track : tracks)
                         *track.value = std::lerp(track.from, track.to, progress);
                 });
}

void Node::takeFocus()
{
    stage_.touches.setFocus(*this);
}

void Node::releaseFocus()
{
    if (hasFocus())
        stage_.touches.setFocus({});
}

bool Node::hasFocus() const
{
    return stage_.touches.focus() == this;
}

Transform Node::toParent() const
{
    const double angle = rotation * std::numbers::pi / 180;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const auto [width, height] = size();
    // The right-hand factor acts first: the anchor goes to the origin, then the node is scaled,
    // turned and moved. Unturned, 100 wide, with anchor 0.5, scale 2 and x 300, its left edge
    // lands at 300 - 50 * 2 = 200.
    return Transform{cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, x, y} *
           Transform{.x0 = -anchor.x * width, .y0 = -anchor.y * height};
}

Transform Node::toScreen() const
{
    return parent_ == nullptr ? toParent() : parent_->toScreen() * toParent();
}

bool Node::handleTouch(const Touch& touch)
{
    const auto handler = onTouch; // A handler may replace itself.
    return handler && handler(touch);
}

void Node::collectHits(Point inParent, std::vector<Handle<Node>>& hits)
{
    const Transform transform = toParent();
    if (!isAlive() || !visible || !transform.isInvertible())
        return;
    const Point local = transform.inverted().apply(inParent);
    const bool isInside = contains(local);
    if (clipsChildren() && !isInside)
        return;

    const std::size_t hitsBefore = hits.size();
    const auto below = children();
    std::for_each(below.rbegin(), below.rend(), [&](const auto& child) { child->collectHits(local, hits); });
    // A plain group has no extent, so only a hit below makes it count. It is added after its
    // children to keep the topmost first.
    if (isInside || hits.size() > hitsBefore)
        hits.emplace_back(*this);
}

void Group::clear()
{
    for (const auto& child : children_)
        child->remove();
}

void Group::sweep()
{
    if (!std::exchange(needsSweep_, false))
        return;
    std::erase_if(children_, [](const auto& child) { return !child->isAlive(); });
    for (const auto& child : children_)
        if (auto* group = dynamic_cast<Group*>(child.get()))
            group->sweep();
}

Node& Group::adopt(std::unique_ptr<Node> child)
{
    child->parent_ = this;
    // A child added to a removed group is ended too, but still stored, so the reference returned
    // holds until the sweep.
    if (!isAlive())
        child->endWithChildren();
    return *children_.emplace_back(std::move(child));
}

} // namespace engine
