#pragma once

#include "sound/samples.hpp"

#include <string>

namespace resources {

/// The bytes of an MP3 file that decodes to exactly as many samples.
std::string encodeMp3(const Samples& samples);

/// The same for a sound whose end runs into its start: the seam has neither a gap nor a tick.
std::string encodeMp3Loop(const Samples& samples);

/// The sound of an MP3 file as a player hears it: without the encoder's padding, mixed to one channel
/// and at `sampleRate`. Throws if the bytes hold no MPEG audio.
Samples decodeMp3(const std::string& bytes);

} // namespace resources
