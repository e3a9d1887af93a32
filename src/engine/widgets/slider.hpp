#pragma once

#include "engine/display/shapes.hpp"

namespace engine {

/// A horizontal slider for the whole numbers from 0 to 100. Its handle goes to the finger and follows it.
class Slider : public Group {
public:
    static constexpr int maximum = 100;

    struct Colors {
        Color filled;
        Color empty;
    };

    Slider(Stage& stage, double length, int value, Colors colors);

    /// Called when the finger has moved it to another value.
    std::function<void(int value)> onChange;

    Size size() const override;
    bool handleTouch(const Touch& touch) override;

private:
    void setValue(int value);

    double length_;
    int value_ = 0;
    Node* filledPart_;
    Node* handle_;
};

} // namespace engine
