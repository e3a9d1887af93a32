/*
 * Declares a node that shows one picture, and one that changes its picture by a repeating timer.
 * The picture decides size, ink area and texture, so replacing it changes them together, while the
 * tint is kept.
 */
#pragma once

#include "engine/display/node.hpp"
#include "engine/pictures/picture.hpp"

namespace engine {

class Image : public Node {
public:
    Image(Stage& stage, Picture picture) : Node(stage), picture_(std::move(picture)) {}

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);
    /// Multiplies every pixel by the colour.
    void setTint(Color tint);

    Size size() const override { return picture_.size; }
    Rect inkArea() const override { return picture_.inkArea(); }
    void paint(cairo_t* context, const Brush& brush) const override;
    bool isOpaque() const override;
    // Borrowed from the picture, and null if it has none.
    Texture* texture() const override { return picture_.texture.get(); }
    Description describe() const override
    {
        return {picture_.isFrame ? "frame" : "file", picture_.name, tint_};
    }

private:
    Picture picture_;
    Color tint_ = white;
};

/// Shows its frames in turn, again and again, once it is told to play.
class Sprite : public Image {
public:
    Sprite(Stage& stage, std::vector<Picture> frames, double cycleTime);

    void play() const { ticker_.resume(); }
    void pause() const { ticker_.pause(); }

private:
    std::vector<Picture> frames_;
    std::size_t current_ = 0;
    // Made once by the constructor; `play` and `pause` only resume and hold it, so `current_` is
    // kept in between.
    Task ticker_;
};

} // namespace engine
