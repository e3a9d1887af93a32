#pragma once

#include "engine/display/node.hpp"

class b2Body;
class b2World;

namespace engine {

enum class BodyKind {
    /// Goes only where its node is put.
    fixed,
    dynamic,
    /// Fixed, and reports overlaps without stopping anything.
    sensor,
};

enum class ContactPhase { began, ended };

/// An upright, frictionless box of its node's size and centre. Each follows the other, and they end together.
class Body {
public:
    /// Bodies are made by `World::addBody`.
    Body(b2World& world, Node& node, BodyKind kind, double bounce);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    /// Called after the step, so it may move and remove what it likes.
    /// `other` is null if that node has been removed, which also ends the contact.
    std::function<void(ContactPhase phase, Node* other)> onCollision;
    /// A body that is not solid passes through the others. Its contacts are still reported.
    bool isSolid = true;

    /// Makes it dynamic and sets it off, in units a second. Collisions turn it but never change its speed.
    void launch(Point velocity);
    /// Makes it fixed.
    void hold();

private:
    friend class World;

    void followNode();
    void leadNode();
    void keepSpeed();

    Handle<Node> node_;
    /// Null once it has left the world.
    b2Body* body_;
    Point velocity_;
};

} // namespace engine
