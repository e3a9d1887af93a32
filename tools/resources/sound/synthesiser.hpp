#pragma once

#include "job.hpp"
#include "sound/samples.hpp"

namespace resources {

/// Makes the sound of a recipe (docs/assets.md); `parts` holds the recipes that it may name.
/// The same recipe always gives the same samples.
Samples synthesise(const Json& recipe, const Json& parts);

} // namespace resources
