/*
 * Runs a Box2D simulation on the stage's clock and keeps nodes and bodies in agreement. Each step
 * copies node positions into the bodies, lets Box2D advance, copies the results back, and then
 * hands out the contacts that the listener queued meanwhile. The user data of a Box2D body points
 * to its Body, which is how a contact finds its two sides. A Body outlives its node until the end
 * of the next step, so queued reports can still point to it.
 */
#include "engine/physics/world.hpp"

#include "engine/display/shapes.hpp"
#include "engine/stage.hpp"

#include <box2d/box2d.h>
#include <utility>

namespace engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
/// So thick that the shortest way out of a wall always leads inwards.
constexpr double wallThickness = 1000;

Body& bodyOf(b2Fixture* fixture)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as a number.
    return *reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
}

} // namespace

/// Keeps contacts for later, because Box2D aborts if a body is changed from inside its callbacks.
class World::Contacts : public b2ContactListener {
public:
    struct Report {
        ContactPhase phase;
        Body* receiver;
        Body* other;
    };

    std::vector<Report> take() { return std::exchange(reports_, {}); }

private:
    void BeginContact(b2Contact* contact) override { keep(ContactPhase::began, *contact); }
    void EndContact(b2Contact* contact) override { keep(ContactPhase::ended, *contact); }

    void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override
    {
        // The setting lasts for one step, so it is made anew each time. BeginContact has reported
        // the contact by then, whether or not the bodies are solid.
        contact->SetEnabled(bodyOf(contact->GetFixtureA()).isSolid && bodyOf(contact->GetFixtureB()).isSolid);
    }

    void keep(ContactPhase phase, b2Contact& contact)
    {
        Body& first = bodyOf(contact.GetFixtureA());
        Body& second = bodyOf(contact.GetFixtureB());
        reports_.push_back({phase, &first, &second});
        reports_.push_back({phase, &second, &first});
    }

    std::vector<Report> reports_;
};

World::World(Stage& stage)
    : Group(stage), contacts_(std::make_unique<Contacts>()), world_(std::make_unique<b2World>(b2Vec2_zero))
{
    // The world keeps a bare pointer to the listener. contacts_ is declared before world_ and is
    // therefore destroyed after it.
    world_->SetContactListener(contacts_.get());
    world_->SetAllowSleeping(false); // Moving a body by hand does not wake it.
    world_->SetContinuousPhysics(false);
    stage.clock.eachStep(*this, [this] {
        if (isShown())
            step();
    });
}

// Defined here because the unique_ptr members need the complete Contacts and b2World to delete
// them.
World::~World() = default;

Body& World::addBody(Node& child, BodyKind kind, double bounce)
{
    // Held by pointer, so that a Body keeps its address when the vector grows; the user data and
    // the callers' references rely on it.
    return *bodies_.emplace_back(std::make_unique<Body>(*world_, child, kind, bounce));
}

void World::enclose(const Rect& area)
{
    const Rect outer = area.grown(wallThickness);
    // The side walls take the full outer height and the other two the full outer width, so they
    // overlap at the corners and leave no gap.
    for (const Rect& side : {Rect{outer.x, outer.y, wallThickness, outer.height},
                             Rect{area.right(), outer.y, wallThickness, outer.height},
                             Rect{outer.x, outer.y, outer.width, wallThickness},
                             Rect{outer.x, area.bottom(), outer.width, wallThickness}}) {
        auto& wall = add<Rectangle>(Size{side.width, side.height}, black);
        wall.moveTo(side.center());
        wall.visible = false;
        addBody(wall, BodyKind::fixed);
    }
}

bool World::isShown() const
{
    for (const Node* node = this; node != nullptr; node = node->parent())
        if (!node->visible)
            return false;
    return true;
}

void World::step()
{
    // Destroying a Box2D body ends its contacts, which queues their reports in this same step. The
    // null body_ marks the Body for the erase at the end.
    for (const auto& body : bodies_)
        if (body->node_)
            body->followNode();
        else
            world_->DestroyBody(std::exchange(body->body_, nullptr));

    world_->Step(static_cast<float>(Clock::stepTime / 1000), velocityIterations, positionIterations);
    for (const auto& body : bodies_) {
        if (body->node_) {
            body->leadNode();
            body->keepSpeed();
        }
    }

    // Must come before the erase, because the reports hold bare pointers to bodies whose nodes are
    // gone.
    reportContacts();
    std::erase_if(bodies_, [](const auto& body) { return body->body_ == nullptr; });
}

void World::reportContacts()
{
    // The receiver is checked for each report, as an earlier handler may have removed its node.
    for (const auto& [phase, receiver, other] : contacts_->take())
        if (receiver->node_ && receiver->onCollision)
            receiver->onCollision(phase, other->node_.get());
}

} // namespace engine
