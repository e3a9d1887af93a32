#pragma once

#include "job.hpp"
#include "sound/dice.hpp"
#include "sound/samples.hpp"

namespace resources {

/// Applies the effects that the recipe names: first those on the level, then filters, then reverberation.
/// Filters and reverberation ring on past the sound's end, so that it can be wrapped round into a loop.
void applyEffects(Samples& samples, const Json& recipe, Dice& dice);

} // namespace resources
