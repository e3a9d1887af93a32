#pragma once

#include "sound/samples.hpp"

#include <string>

namespace resources {

/// The bytes of an MP3 file that decodes to exactly as many samples, and so loops without a gap.
std::string encodeMp3(const Samples& samples);

} // namespace resources
