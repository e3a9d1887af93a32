/*
 * Moves the content with the finger and decides on release whether it glides, springs back or
 * stays. A touch goes through `grab`, which stops any motion and notes the starting point, then
 * `follow` for each move, then `letGo`. A tile enters the same path late, when its button hands
 * the touch over. Programmed scrolling and the motion after release share `scrollTo`, so there is
 * one motion at a time.
 */
#include "engine/widgets/scroller.hpp"

#include "engine/stage.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double handOverDistance = 3;
/// The share of a pull past the limits that the content follows.
constexpr double overPull = 0.35;
constexpr double coastTime = 700;
constexpr double topSpeed = 4;
/// A finger that has rested this long before it lifts gives no flick.
constexpr double restTime = 80;

} // namespace

Scroller::Scroller(Stage& stage, Size size, Axis axis)
    : Group(stage), size_(size), axis_(axis), content_(add<Group>())
{
}

void Scroller::setContentLength(double length)
{
    // A window of 300 with content of 1000 gives limits of -700 and 0. Content shorter than the
    // window gives 0 and 0, so it stays at the start.
    setLimits(std::min(0.0, along({size_.width, size_.height}) - length), 0);
}

// The lowest must not exceed the highest, as `std::clamp` requires. The content itself is not
// moved here.
void Scroller::setLimits(double lowestOffset, double highestOffset)
{
    lowestOffset_ = lowestOffset;
    highestOffset_ = highestOffset;
}

void Scroller::scrollTo(double offset, double time)
{
    motion_.cancel();
    if (time == 0) {
        setOffset(offset);
        return;
    }
    const auto apply = [this, from = this->offset(), offset](double progress) {
        setOffset(std::lerp(from, offset, progress));
    };
    motion_ = tween({time, easing::outQuad}, apply).spare();
}

void Scroller::makeTile(Button& tile, Action onChosen)
{
    tile.onTouch = [this, onChosen = std::move(onChosen)](const Touch& touch) {
        if (touch.phase == TouchPhase::moved && std::abs(touch.travel().y) > handOverDistance) {
            // Taking the focus from the tile ends its pressed look and keeps `onChosen` from
            // running. The same touch is then handled here, so this move is not lost.
            grab();
            handleTouch(touch);
        } else if (touch.phase == TouchPhase::ended && onChosen) {
            onChosen();
        }
        return true;
    };
}

bool Scroller::handleTouch(const Touch& touch)
{
    if (touch.phase == TouchPhase::began)
        grab();
    if (!hasFocus())
        return true;

    if (touch.phase == TouchPhase::moved && !locked)
        follow(touch);
    if (onScroll)
        onScroll(touch);
    // `grab` stopped any earlier motion, so one that is active now was started during the touch,
    // for instance by `onScroll`, and is left to run.
    if (touch.isOver() && !motion_.isActive())
        letGo();
    return true;
}

double Scroller::withinLimits(double offset) const
{
    return std::clamp(offset, lowestOffset_, highestOffset_);
}

void Scroller::setOffset(double offset)
{
    (axis_ == Axis::horizontal ? content_.x : content_.y) = offset;
}

void Scroller::grab()
{
    takeFocus();
    motion_.cancel();
    grabOffset_ = sampleOffset_ = offset();
    sampleTime_ = stage().clock.now();
    velocity_ = 0;
}

void Scroller::follow(const Touch& touch)
{
    // Counted from the offset at the grab, so the pull past a limit does not add up. With a limit
    // of 0, a wanted offset of 100 shows as 35, or as 0 without bouncing.
    const double wanted = grabOffset_ + along(touch.travel());
    setOffset(std::lerp(withinLimits(wanted), wanted, bounces ? overPull : 0));
    // Several moves within one clock step have no time between them. They are left for the next
    // measurement, which avoids a division by zero.
    if (const double elapsed = stage().clock.now() - sampleTime_; elapsed > 0) {
        velocity_ = std::clamp((offset() - sampleOffset_) / elapsed, -topSpeed, topSpeed);
        sampleTime_ += elapsed;
        sampleOffset_ = offset();
    }
}

void Scroller::letGo()
{
    const bool isFlick = coasts && velocity_ != 0 && stage().clock.now() - sampleTime_ <= restTime;
    // A quadratic ease-out starts at twice its average speed, so half of speed times duration
    // continues at the finger's pace: 1 unit per millisecond glides 350 units in 700 ms.
    const double rest = withinLimits(offset() + (isFlick ? velocity_ * coastTime / 2 : 0));
    if (rest != offset())
        scrollTo(rest, isFlick ? coastTime : defaultScrollTime);
}

} // namespace engine
