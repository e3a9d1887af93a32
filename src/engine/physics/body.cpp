#include "engine/physics/body.hpp"

#include <box2d/box2d.h>

namespace engine {
namespace {

/// Box2D is tuned for bodies of 0.1 to 10 metres.
constexpr double unitsPerMetre = 50;

b2Vec2 toMetres(Point point)
{
    return {static_cast<float>(point.x / unitsPerMetre), static_cast<float>(point.y / unitsPerMetre)};
}

Point toUnits(b2Vec2 vector)
{
    return Point{vector.x, vector.y} * unitsPerMetre;
}

} // namespace

Body::Body(b2World& world, Node& node, BodyKind kind, double bounce) : node_(node)
{
    b2BodyDef definition;
    definition.type = kind == BodyKind::dynamic ? b2_dynamicBody : b2_staticBody;
    definition.position = toMetres(node.position());
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.CreateBody(&definition);

    b2PolygonShape box;
    const b2Vec2 half = toMetres(node.size().center());
    box.SetAsBox(half.x - b2_polygonRadius, half.y - b2_polygonRadius); // Box2D adds this much skin.

    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = kind == BodyKind::sensor;
    fixture.density = 1; // Without mass, bodies that overlap never come apart.
    fixture.friction = 0;
    fixture.restitution = static_cast<float>(bounce);
    fixture.restitutionThreshold = 0; // Or a glancing blow would not bounce.
    body_->CreateFixture(&fixture);
}

void Body::launch(Point velocity)
{
    velocity_ = velocity;
    body_->SetType(b2_dynamicBody);
    body_->SetLinearVelocity(toMetres(velocity));
}

void Body::hold()
{
    velocity_ = {};
    body_->SetType(b2_staticBody);
}

void Body::followNode()
{
    if (const b2Vec2 position = toMetres(node_->position()); position != body_->GetPosition())
        body_->SetTransform(position, 0);
}

void Body::leadNode()
{
    // A node at rest keeps its exact place, which a float may not hold.
    if (toMetres(node_->position()) != body_->GetPosition())
        node_->moveTo(toUnits(body_->GetPosition()));
}

void Body::keepSpeed()
{
    if (velocity_ == Point{})
        return;
    const Point now = toUnits(body_->GetLinearVelocity());
    const bool wasStopped = now.length() < 1;
    velocity_ = wasStopped ? velocity_ * -1 : now * (velocity_.length() / now.length());
    body_->SetLinearVelocity(toMetres(velocity_));
}

} // namespace engine
