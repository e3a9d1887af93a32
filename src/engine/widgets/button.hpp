#pragma once

#include "engine/display/image.hpp"

namespace engine {

/// An area that is pressed while a touch that began on it stays on it. Its children are its looks.
class Button : public Group {
public:
    Button(Stage& stage, Size size) : Group(stage), size_(size) {}

    /// The finger went down on it.
    Action onPress;
    /// The finger was lifted on it.
    Action onRelease;
    /// It became pressed or stopped being so, for whatever reason.
    std::function<void(bool pressed)> onPressedChanged;
    /// A disabled button swallows touches.
    bool enabled = true;

    Size size() const override { return size_; }
    /// Where `onTouch` is set, it gets every phase of the touches that began here as well.
    bool handleTouch(const Touch& touch) override;

protected:
    virtual void showPressed(bool /*pressed*/) {}

private:
    void setPressed(bool pressed);

    Size size_;
    bool pressed_ = false;
};

class ImageButton : public Button {
public:
    ImageButton(Stage& stage, const Picture& normal, Picture pressed);

private:
    void showPressed(bool pressed) override { face_.setPicture(pressed ? pressed_ : normal_); }

    Picture normal_;
    Picture pressed_;
    Image& face_;
};

/// An on/off switch that flips as the finger goes down on it.
class Checkbox : public Button {
public:
    Checkbox(Stage& stage, Size size, Picture off, Picture on);

    std::function<void(bool on)> onToggle;

    bool isOn() const { return isOn_; }
    /// Does not call `onToggle`.
    void setOn(bool on);

private:
    Picture off_;
    Picture on_;
    Image& face_;
    bool isOn_ = false;
};

} // namespace engine
