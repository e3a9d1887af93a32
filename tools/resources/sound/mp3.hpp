#pragma once

#include "sound/samples.hpp"

#include <string>

namespace resources {

/// The bytes of an MP3 file that decodes to exactly as many samples.
std::string encodeMp3(const Samples& samples);

/// The same for a sound whose end runs into its start: the seam has neither a gap nor a tick.
std::string encodeMp3Loop(const Samples& samples);

} // namespace resources
