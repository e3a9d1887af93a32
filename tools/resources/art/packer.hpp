#pragma once

#include "art/bitmap.hpp"

namespace resources {

/// Gives each rectangle a place, in a sheet that is as small as can be found, and returns the sheet.
/// Throws if they do not fit into `maxSide` on both sides.
PixelRect pack(std::vector<PixelRect>& rectangles, int maxSide);

} // namespace resources
