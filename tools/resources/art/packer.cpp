/*
 * Packs rectangles by trying many sheet widths with stb_rect_pack and keeping the smallest result.
 * The caller's rectangles change only when a trial succeeds and beats the best so far.
 */
#include "art/packer.hpp"

#include <algorithm>
#include <optional>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace resources {
namespace {

constexpr int gap = 2;
constexpr int widthStep = 16;

std::optional<PixelRect> packInto(std::vector<PixelRect>& rectangles, int width, int height)
{
    std::vector<stbrp_rect> cells;
    cells.reserve(rectangles.size());
    // Each cell carries its gap on the right and below. The target is larger by the same gap, so a
    // rectangle as wide as the sheet still fits: 100 + 2 into 100 + 2.
    for (const auto& rectangle : rectangles)
        cells.push_back({.w = rectangle.width + gap, .h = rectangle.height + gap});
    // With at least as many nodes as the target is wide, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(width + gap);
    stbrp_context context;
    stbrp_init_target(&context, width + gap, height + gap, nodes.data(), static_cast<int>(nodes.size()));
    if (stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) == 0)
        return std::nullopt;

    PixelRect sheet;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto& rectangle = rectangles[i];
        rectangle.x = cells[i].x;
        rectangle.y = cells[i].y;
        sheet.width = std::max(sheet.width, rectangle.x + rectangle.width);
        sheet.height = std::max(sheet.height, rectangle.y + rectangle.height);
    }
    return sheet;
}

} // namespace

PixelRect pack(std::vector<PixelRect>& rectangles, int maxSide)
{
    std::optional<PixelRect> best;
    for (int width = maxSide; width > 0; width -= widthStep) {
        auto placed = rectangles;
        const auto sheet = packInto(placed, width, maxSide);
        // On a tie the earlier, wider trial stays.
        if (sheet && (!best || sheet->width * sheet->height < best->width * best->height)) {
            best = sheet;
            rectangles = placed;
        }
    }
    if (!best)
        throw std::runtime_error("the frames do not fit into " + std::to_string(maxSide) + " pixels square");
    return *best;
}

} // namespace resources
