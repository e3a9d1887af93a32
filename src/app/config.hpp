#pragma once

#include "engine/stage.hpp"

namespace app {

/// The content area for a screen: it holds the 1200 by 800 layout box and grows to the screen's shape.
engine::Display displayFor(const device::Info& screen);

} // namespace app
