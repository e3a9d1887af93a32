#pragma once

#include "engine/physics/body.hpp"

namespace engine {

/// A group whose children can be given bodies. It has no gravity, and stands still while it is hidden.
class World : public Group {
public:
    explicit World(Stage& stage);
    ~World() override;

    /// The body may be kept for as long as the child is alive. `bounce` runs from 0 to 1.
    Body& addBody(Node& child, BodyKind kind, double bounce = 0);
    /// Builds walls round the area, which push whatever overlaps them back inside.
    void enclose(const Rect& area);

private:
    class Contacts;

    bool isShown() const;
    void step();
    void reportContacts();

    std::unique_ptr<Contacts> contacts_;
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<Body>> bodies_;
};

} // namespace engine
