#pragma once

#include "engine/clock.hpp"
#include "engine/geometry.hpp"
#include "engine/touch.hpp"

#include <optional>
#include <span>
#include <string>

using cairo_t = struct _cairo; // NOLINT(bugprone-reserved-identifier)

namespace engine {

class Group;
class Stage;
class Texture;

/// A move from the values that a node has when it starts to those given.
struct Transition {
    double time = 500;
    Easing easing = easing::linear;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    int iterations = 1;
    Action onComplete;
};

/// How one node is to be painted.
struct Brush {
    /// From the node's own coordinates to pixels; Cairo's matrix is set to it.
    Transform toPixels;
    double alpha = 1;
    /// It has the size and angle that it had in the last frame, so work done for them is worth keeping.
    bool isSteady = true;

    bool operator==(const Brush&) const = default;
    void setColor(cairo_t* context, Color color) const;
};

/// What a node shows, for those who look at the screen without eyes.
struct Description {
    /// "frame", "file", "text" or "shape"; empty for a node that paints nothing.
    std::string kind;
    std::string name;
    Color color = white;
    int missingGlyphs = 0;
};

/// An object of the display list. Its own coordinates run from (0, 0) to its size.
class Node : public Owner {
public:
    explicit Node(Stage& stage);

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    /// Degrees clockwise.
    double rotation = 0;
    double alpha = 1;
    Point anchor = anchors::center;
    bool visible = true;

    /// Returns whether it takes the touch. A group is offered those that its children let through.
    std::function<bool(const Touch&)> onTouch;
    /// Called on the topmost node that has one, for a short touch whose end nobody took.
    Action onTap;

    Stage& stage() const { return stage_; }
    Group* parent() const { return parent_; }
    Point position() const { return {x, y}; }
    void moveTo(Point point);
    void place(const Place& place);
    void setScale(double scale) { xScale = yScale = scale; }
    void scaleTo(Size size);

    /// Ends its drawing, input, timers and transitions at once. It is freed at the end of the frame.
    void remove();
    void toFront();

    Task after(double delay, Action action) const;
    Task every(double interval, Action action, int times = forever) const;
    Task tween(Tween tween, std::function<void(double)> apply) const;
    Task animate(const Transition& transition);

    void takeFocus();
    void releaseFocus();
    bool hasFocus() const;

    virtual Size size() const = 0;
    Transform toParent() const;
    Transform toScreen() const;
    /// A point of the screen in the node's own coordinates.
    Point toLocal(Point screenPoint) const { return toScreen().inverted().apply(screenPoint); }

    virtual bool contains(Point local) const { return Rect::of(size()).contains(local); }
    virtual bool handleTouch(const Touch& touch);
    /// Appends the nodes at a point of the parent, topmost first and each before its group.
    void collectHits(Point inParent, std::vector<Handle<Node>>& hits);

    virtual std::span<const std::unique_ptr<Node>> children() const { return {}; }
    virtual bool clipsChildren() const { return false; }
    virtual void paint(cairo_t* /*context*/, const Brush& /*brush*/) const {}
    /// What `paint` may touch, in the node's own coordinates.
    virtual Rect inkArea() const { return Rect::of(size()); }
    /// The part of the ink area in which it differs from an earlier revision.
    virtual Rect changedAreaSince(std::uint64_t /*revision*/) const { return inkArea(); }
    /// It fills its whole ink area, so what lies beneath need not be painted.
    virtual bool isOpaque() const { return false; }
    virtual Texture* texture() const { return nullptr; }
    virtual Description describe() const { return {}; }

    std::uint64_t id() const { return id_; }
    std::uint64_t revision() const { return revision_; }

protected:
    /// Call it whenever `paint` would paint something else than before.
    void changed() { ++revision_; }

private:
    friend class Group;

    void endWithChildren();

    Stage& stage_;
    Group* parent_ = nullptr;
    std::uint64_t id_;
    std::uint64_t revision_ = 0;
};

class Group : public Node {
public:
    using Node::Node;

    /// Makes a node on top of the others. Its constructor takes the stage and then the arguments.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments)
    {
        return static_cast<T&>(adopt(std::make_unique<T>(stage(), std::forward<Arguments>(arguments)...)));
    }

    void clear();
    /// Frees the removed nodes at any depth. No handler may be running.
    void sweep();

    /// A plain group has no extent of its own, so its anchor makes no difference.
    Size size() const override { return {}; }
    bool contains(Point local) const override { return size() != Size{} && Node::contains(local); }
    Rect inkArea() const override { return {}; }
    /// From the bottom up, with those that were removed in this frame.
    std::span<const std::unique_ptr<Node>> children() const override { return children_; }

private:
    friend class Node;

    Node& adopt(std::unique_ptr<Node> child);

    std::vector<std::unique_ptr<Node>> children_;
    bool needsSweep_ = false;
};

} // namespace engine
