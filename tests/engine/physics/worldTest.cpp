/*
 * Lets boxes move in a World that hangs in the stage's tree of nodes, so that visibility and
 * removal of nodes meet the physics. Each test launches bodies, lets a second pass and compares
 * positions or reported contacts with plain speed times time.
 */
#include "engine/physics/world.hpp"

#include "engine/display/shapes.hpp"
#include "player.hpp"

namespace tests {
namespace {

using engine::BodyKind;
using engine::ContactPhase;

class Physics : public Test {
protected:
    std::pair<engine::Node&, engine::Body&> addBox(engine::World& into, Point at, BodyKind kind)
    {
        auto& box = into.add<engine::Rectangle>(engine::Size{100, 100}, engine::black);
        box.moveTo(at);
        return {box, into.addBody(box, kind, 1)};
    }

    // The references below point into this player's stage, so it has to come first.
    Player player{scenes::gamesMenu};
    engine::Group& scene = player.stage.root.add<engine::Group>();
    engine::World& world = scene.add<engine::World>();
};

TEST_F(Physics, AHiddenWorldStandsStillAndIsNoObstacleToAnother)
{
    const auto [hidden, hiddenBody] = addBox(world, {300, 100}, BodyKind::dynamic);
    // This second world hangs on the root, outside scene, and stays visible when scene is hidden.
    const auto [shown, shownBody] =
        addBox(player.stage.root.add<engine::World>(), {100, 100}, BodyKind::dynamic);
    hiddenBody.launch({0, 100});
    // Moves from x 100 to 500 in a second, straight through the place of the hidden box at 300. A
    // collision would keep it from arriving.
    shownBody.launch({400, 0});
    scene.visible = false;
    player.wait(1000);
    EXPECT_EQ(hidden.position(), Point(300, 100));
    EXPECT_NEAR(shown.x, 500, 0.1);

    scene.visible = true;
    player.wait(1000);
    // The launch speed has outlasted the pause: 100 + 100 in the one visible second.
    EXPECT_NEAR(hidden.y, 200, 0.1);
}

TEST_F(Physics, AHandlerMayRemoveWhatItHitAndHearsThatTheContactEnded)
{
    addBox(world, {300, 100}, BodyKind::sensor);
    engine::Body& body = addBox(world, {100, 100}, BodyKind::dynamic).second;
    std::vector<std::pair<ContactPhase, bool>> reports;
    // Removing the other box ends the contact, which is reported with a null node because the box
    // is gone. Hence the check before remove.
    body.onCollision = [&](ContactPhase phase, engine::Node* other) {
        reports.emplace_back(phase, other != nullptr);
        if (other != nullptr)
            other->remove();
    };
    // A gap of 100 between the boxes at 200 a second: they touch after about half a second.
    body.launch({200, 0});
    player.wait(1000);
    EXPECT_THAT(reports, ElementsAre(Pair(ContactPhase::began, true), Pair(ContactPhase::ended, false)));
}

} // namespace
} // namespace tests
