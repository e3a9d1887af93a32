#pragma once

#include "art/bitmap.hpp"
#include "job.hpp"

#include <array>

namespace resources {

/// One frame, image or page: a drawing with the options of docs/assets.md applied to it.
class Picture {
public:
    /// `entry` stands in the file `manifest`, and its paths are relative to that.
    Picture(const Json& entry, const Path& manifest, Inputs& inputs);

    int width() const { return width_; }
    int height() const { return height_; }
    bool operator==(const Picture&) const = default;

    /// Draws the picture at its size, with its top-left corner at the origin.
    void draw(cairo_t* context) const;
    Bitmap atDoubleSize() const;

private:
    /// `options` are resolved: they hold absolute paths, and all that they take from another entry.
    Picture(const Json& options, Inputs& inputs);

    std::string svg_;
    std::vector<Picture> insets_;
    /// Where an inset's top-left corner lies in the picture that holds it.
    std::array<double, 2> at_{};
    int width_ = 0;
    int height_ = 0;
};

/// The entries of a sheet manifest's frames or of an image manifest, by name.
const Json& entriesOf(const Json& manifest);

} // namespace resources
