/*
 * Switches an item between flying and being held. A held body isn't solid and follows the finger;
 * letting go makes it solid, upright and launched again, which is also how a new item starts.
 */
#include "app/zavu/boing/item.hpp"

#include <cmath>
#include <numbers>

namespace app::boing {
namespace {

constexpr Point takeOffVelocity{202, -300};
constexpr double fullBounce = 1;
constexpr double afterglowTime = 200;

} // namespace

Item::Item(engine::Stage& stage, engine::World& world, const Sheet& sheet, const std::string& type, int id,
           Point at)
    : Image(stage, sheet[type + std::to_string(id)]),
      itemId(id),
      body(world.addBody(*this, engine::BodyKind::dynamic, fullBounce)),
      normal_(picture()),
      lit_(sheet[type + std::to_string(id) + "-on"]),
      facingRight_(type == "animals" ? 90 : 0)
{
    moveTo(at);
    letGo();
}

void Item::hold()
{
    body.hold();
    body.isSolid = false;
}

void Item::dragTo(Point finger)
{
    // Must be taken before moveTo, or the way would be zero. A way of (10, 0) has angle 0, so an
    // animal is turned by 90 and a vehicle by 0.
    const Point way = finger - position();
    rotation = std::atan2(way.y, way.x) * 180 / std::numbers::pi + facingRight_;
    moveTo(finger);
}

void Item::letGo()
{
    rotation = 0;
    body.isSolid = true;
    body.launch(takeOffVelocity);
}

void Item::dimSoon()
{
    after(afterglowTime, [this] { setPicture(normal_); });
}

} // namespace app::boing
