/*
 * Places the pieces of the three puzzle levels. addBoard reads a table in order and gives its
 * first entry id 1, so an entry's position decides the id that ties its picture frame to its slot.
 */
#pragma once

#include "app/lib/layout.hpp"

#include <array>

/// Every point here is an offset from the content centre.
namespace app::puzzle {

struct PieceLayout {
    const char* frame;
    Point slot;
    // Level 3 names no side, so its slots are 20 wide.
    double slotSide = 20;
};

/// The middle of the left edge of every level's picture.
inline constexpr Point pictureEdge{-590, 0};

inline constexpr std::array<PieceLayout, 3> level1{{
    {"pieza-1", {-145, -157}, 50},
    {"pieza-2", {100, -178}, 50},
    {"pieza-3", {-130, 97}, 200},
}};

inline constexpr std::array<PieceLayout, 7> level2{{
    {"pieza-4", {-225, -32}, 50},
    {"pieza-5", {-477, -174}, 30},
    {"pieza-6", {22, 261}, 30},
    {"pieza-7", {-501, 215}, 50},
    {"pieza-8", {118, 233}, 30},
    {"pieza-9", {-230, -224}, 50},
    {"pieza-10", {-390, 93}, 50},
}};

inline constexpr std::array<PieceLayout, 9> level3{{
    {"p1", {-447, -160}},
    {"p2", {-170, -182}},
    {"p3", {105, -160}},
    {"p4", {-407, 2}},
    {"p5", {-173, 2}},
    {"p6", {61, 2}},
    {"p7", {-447, 161}},
    {"p8", {-177, 183}},
    {"p9", {100, 161}},
}};

// One place for each entry of level3. The places get shuffled, so their order is free, but there
// must be no fewer of them than pieces.
inline constexpr std::array<Point, 9> level3StartPlaces{{
    {-450, -250},
    {-100, -250},
    {100, -250},
    {450, -200},
    {460, -50},
    {440, 50},
    {470, 150},
    {350, 250},
    {50, 280},
}};

} // namespace app::puzzle
