#pragma once

#include "app/lib/ui.hpp"
#include "engine/physics/world.hpp"

namespace app::boing {

/// An animal or vehicle that flies about until a finger holds it.
class Item : public Image {
public:
    /// `type` is the item set, which `sheet` holds, and `id` runs from 1 to 4.
    Item(engine::Stage& stage, engine::World& world, const Sheet& sheet, const std::string& type, int id,
         Point at);

    const int itemId;
    engine::Body& body;

    void hold();
    /// Goes to the finger, and turns to face the way that it went.
    void dragTo(Point finger);
    void letGo();

    void lightUp() { setPicture(lit_); }
    void dimSoon();

private:
    Picture normal_;
    Picture lit_;
    /// The rotation with which it faces right.
    double facingRight_;
};

} // namespace app::boing
