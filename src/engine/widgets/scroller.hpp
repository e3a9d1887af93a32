#pragma once

#include "engine/widgets/button.hpp"

namespace engine {

enum class Axis { horizontal, vertical };

/// A window onto content that follows the finger along one axis.
/// Its offset is where the content's origin stands: 0 at first, negative once it has moved left or up.
class Scroller : public Group {
public:
    static constexpr double defaultScrollTime = 400;

    Scroller(Stage& stage, Size size, Axis axis);

    /// Gets each phase of the touches that the scroller holds, after the content has followed.
    /// If it calls `scrollTo` at the end of one, the content neither coasts nor springs back.
    std::function<void(const Touch&)> onScroll;
    /// It can be pulled past its limits, and springs back.
    bool bounces = true;
    /// It glides on after a flick.
    bool coasts = true;
    /// It takes touches but does not follow them.
    bool locked = false;

    /// Positions in it count from the scroller's top-left corner.
    Group& content() const { return content_; }
    /// Sets the limits so that just this much content can be brought into view.
    void setContentLength(double length);
    void setLimits(double lowestOffset, double highestOffset);

    double offset() const { return along(content_.position()); }
    void scrollTo(double offset, double time = defaultScrollTime);

    /// Makes a button of the content a tile. It hands its touch over to the scroller once the finger has
    /// moved more than 3 units up or down; `onChosen` runs when a touch ends that it has kept.
    void makeTile(Button& tile, Action onChosen);

    Size size() const override { return size_; }
    bool clipsChildren() const override { return true; }
    bool handleTouch(const Touch& touch) override;

private:
    double along(Point point) const { return axis_ == Axis::horizontal ? point.x : point.y; }
    double withinLimits(double offset) const;
    void setOffset(double offset);
    void grab();
    void follow(const Touch& touch);
    void letGo();

    Size size_;
    Axis axis_;
    Group& content_;
    double lowestOffset_ = 0;
    double highestOffset_ = 0;
    double grabOffset_ = 0;
    /// Units per millisecond, measured between the last two steps in which the finger moved.
    double velocity_ = 0;
    double sampleTime_ = 0;
    double sampleOffset_ = 0;
    Task motion_;
};

} // namespace engine
