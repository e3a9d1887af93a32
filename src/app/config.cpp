/*
 * Derives the size of the content area from a screen's pixels, treating the longer side as the
 * width however the device is held.
 */
#include "app/config.hpp"

#include <algorithm>
#include <cmath>

namespace app {

engine::Display displayFor(const device::Info& screen)
{
    const double longSide = std::max(screen.pixelWidth, screen.pixelHeight);
    const double shortSide = std::min(screen.pixelWidth, screen.pixelHeight);
    // At 1920 by 1080 this gives 1423 by 800, and at 1024 by 768 it gives 1200 by 900.
    return {.contentSize = {std::max(1200.0, std::ceil(800 * longSide / shortSide)),
                            std::max(800.0, std::ceil(1200 * shortSide / longSide))},
            .twinDensity = 1.3};
}

} // namespace app
