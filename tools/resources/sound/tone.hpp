#pragma once

#include "job.hpp"
#include "sound/samples.hpp"

namespace resources {

/// A recipe's "partials" or "buzz" at its "pitch", moved by `semitones`.
Samples tone(const Json& recipe, double semitones);

/// How many semitones a note such as "C5", "F#4" or "Bb3" lies above A4, the pitch of a tone that names none.
int semitonesOf(const std::string& note);

} // namespace resources
