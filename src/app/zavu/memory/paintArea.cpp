/*
 * Finds the paint area meant by a touch, by looking for the nearest visible pixel of each area
 * around the point and keeping the closest area.
 */
#include "app/zavu/memory/paintArea.hpp"

#include <limits>

namespace app::memory {
namespace {

constexpr int reach = 30;

/// To the area's nearest visible pixel; infinite if none is near.
double distanceTo(const PaintArea& area, engine::Point point)
{
    const engine::Point local = area.toLocal(point);
    double nearest = std::numeric_limits<double>::infinity();
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const engine::Point step{static_cast<double>(dx), static_cast<double>(dy)};
            // The square's corners lie up to 42 away, further than reach; areaAt turns those down.
            if (step.length() < nearest && area.picture().alphaAt(local + step) >= 0.5)
                nearest = step.length();
        }
    }
    return nearest;
}

} // namespace

PaintArea* areaAt(const PaintAreas& areas, engine::Point point)
{
    PaintArea* found = nullptr;
    double nearest = reach;
    for (PaintArea* area : areas) {
        // A tie goes to the later area, which lies on top. Where two areas both show under the
        // finger, both distances are 0 and the upper one wins.
        if (const double distance = distanceTo(*area, point); distance <= nearest) {
            found = area;
            nearest = distance;
        }
    }
    return found;
}

} // namespace app::memory
