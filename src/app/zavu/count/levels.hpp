#pragma once

#include "engine/geometry.hpp"

#include <array>

namespace app::counting {

inline constexpr int screensPerLevel = 10;

/// The tables, like the sheets, cover twenty screens, of which the first ten are played.
struct Level {
    std::array<int, 20> numerals;
    /// Which of the pictures 1 to 3 shows that many things.
    std::array<int, 20> rightPictures;
    /// From the content centre.
    std::array<engine::Point, 3> ballPositions;
    engine::Point numberPosition;
};

inline constexpr std::array<Level, 3> levels{{
    {.numerals = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 4, 5, 3, 4, 5, 3, 4, 5},
     .rightPictures = {1, 2, 2, 2, 3, 3, 1, 2, 3, 2, 1, 1, 3, 3, 1, 3, 2, 1, 3, 1},
     .ballPositions = {{{-396, 80}, {0, 160}, {396, 80}}},
     .numberPosition = {0, -230}},
    {.numerals = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 5, 7, 1, 9, 3, 10, 8, 4, 6},
     .rightPictures = {2, 3, 1, 2, 1, 3, 1, 3, 2, 3, 2, 3, 2, 1, 3, 3, 1, 2, 2, 1},
     .ballPositions = {{{-392, 10}, {0, 190}, {392, 10}}},
     .numberPosition = {0, -215}},
    {.numerals = {19, 2, 14, 5, 11, 4, 15, 7, 20, 3, 8, 12, 16, 1, 17, 10, 6, 13, 9, 18},
     .rightPictures = {2, 3, 2, 3, 1, 1, 3, 1, 2, 1, 3, 2, 1, 3, 3, 2, 3, 1, 2, 1},
     .ballPositions = {{{-390, -196}, {30, -196}, {-180, 200}}},
     .numberPosition = {300, 135}},
}};

} // namespace app::counting
