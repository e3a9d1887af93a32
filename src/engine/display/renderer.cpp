/*
 * Paints the parts of the screen that changed since the last frame. The stage is flattened into
 * items, which are matched by id with those shown before. The differences become separate areas,
 * and each is painted from the topmost item that covers it wholly, or else from the background.
 * `findDamage` must run before `shown_` is replaced, and also sets `isSteady`, which painting
 * relies on.
 */
#include "engine/display/renderer.hpp"

#include "engine/stage.hpp"

#include <algorithm>
#include <cairo.h>

namespace engine {
namespace {

bool haveSameShape(const Transform& a, const Transform& b)
{
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy;
}

/// Keeps the areas apart, so that nothing is painted twice.
void addArea(std::vector<Rect>& areas, Rect area)
{
    if (area.isEmpty())
        return;
    const auto overlaps = [&](const Rect& other) { return !other.intersected(area).isEmpty(); };
    // The union may reach areas that the new one didn't, so the search starts over until nothing
    // overlaps.
    for (auto other = std::ranges::find_if(areas, overlaps); other != areas.end();
         other = std::ranges::find_if(areas, overlaps)) {
        area = area.united(*other);
        areas.erase(other);
    }
    areas.push_back(area);
}

bool covers(const DisplayItem& item, const Rect& area)
{
    const auto& [toPixels, alpha, isSteady] = item.brush;
    // The margin of 0.25 allows for rounding: an edge at 10.2 still covers an area that begins at
    // 10.
    return alpha >= 1 && isSteady && toPixels.isUpright() && item.node->isOpaque() &&
           toPixels.boundsOf(item.node->inkArea()).intersected(item.clip).grown(0.25).contains(area);
}

void fill(cairo_t* context, const Rect& area, Color color)
{
    Brush().setColor(context, color);
    cairo_rectangle(context, area.x, area.y, area.width, area.height);
    cairo_fill(context);
}

void paintArea(cairo_t* context, const Rect& area, const Rect& content, std::span<const DisplayItem> items)
{
    const auto cover =
        std::find_if(items.rbegin(), items.rend(), [&](auto& item) { return covers(item, area); });
    if (cover != items.rend()) {
        // Of 5 items with the cover at index 3, `last(2)` keeps the cover and the one above.
        items = items.last(cover - items.rbegin() + 1);
    } else {
        if (!content.contains(area))
            fill(context, area, black);
        fill(context, area.intersected(content), white);
    }
    for (DisplayItem item : items) {
        item.area = item.area.intersected(area);
        if (!item.area.isEmpty())
            paintItem(context, item);
    }
}

} // namespace

Transform letterbox(Size content, Size screen)
{
    // Content of 400 by 300 on a screen of 1000 by 600 allows 2.5 and 2; the smaller fits, and
    // leaves 100 pixels at each side.
    const double scale = std::min(screen.width / content.width, screen.height / content.height);
    const Point margin = screen.center() - content.center() * scale;
    return {.xx = scale, .yy = scale, .x0 = margin.x, .y0 = margin.y};
}

std::vector<Rect> Renderer::paint(const Surface& screen)
{
    const Transform toPixels = letterbox(stage_.contentSize, screen.size());
    const Rect content = toPixels.boundsOf(Rect::of(stage_.contentSize)).rounded();
    std::vector<DisplayItem> items = flatten(stage_.root, toPixels, content);

    std::vector<Rect> damage = findDamage(items);
    if (std::exchange(screenSize_, screen.size()) != screen.size())
        damage = {Rect::of(screenSize_)};
    // Replaced even without damage, as the old items may point to nodes that are gone.
    shown_ = std::move(items);
    if (damage.empty())
        return damage;

    std::vector<Texture*> textures;
    for (const auto& item : shown_)
        if (Texture* texture = item.node->texture())
            textures.push_back(texture);
    stage_.library.keep(textures);

    const Context context = screen.context();
    for (const Rect& area : damage)
        paintArea(context.get(), area, content, shown_);
    return damage;
}

std::vector<Rect> Renderer::findDamage(std::vector<DisplayItem>& items) const
{
    std::vector<Rect> damage;
    std::vector<bool> remains(shown_.size());
    auto highest = shown_.begin();
    for (auto& item : items) {
        // By id, as the address of a freed node may be used again.
        const auto before = std::ranges::find(shown_, item.id, &DisplayItem::id);
        if (before != shown_.end()) {
            item.brush.isSteady = haveSameShape(item.brush.toPixels, before->brush.toPixels);
            // `highest` is the furthest old place matched so far. If A B C becomes B C A, then B
            // and C keep their order, and A is painted again.
            const bool keepsItsOrder = before >= highest;
            highest = std::max(highest, before);
            if (const auto change = changeInPlace(*before, item); change && keepsItsOrder) {
                addArea(damage, *change);
                remains[before - shown_.begin()] = true;
                continue;
            }
        }
        addArea(damage, item.area);
    }
    // What left, moved or changed its order must also be cleared from where it was.
    for (std::size_t i = 0; i < shown_.size(); ++i)
        if (!remains[i])
            addArea(damage, shown_[i].area);
    return damage;
}

} // namespace engine
