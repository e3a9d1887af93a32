#pragma once

#include "app/lib/ui.hpp"

namespace app::drawing {

inline constexpr int levelCount = 3;
/// Screen n of every level shows pattern type n.
inline constexpr int typeCount = 10;

/// The printed part of one screen.
struct PatternScreen {
    /// Lays out the patterns of a type for a level, on top of the others in `parent`.
    static PatternScreen create(Group& parent, int level, int type, bool backdrop);

    Group& c;
};

} // namespace app::drawing
