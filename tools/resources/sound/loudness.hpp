#pragma once

#include "sound/samples.hpp"

namespace resources {

/// How loud the sound is to the ear while it sounds, in LUFS. It follows ITU-R BS.1770, with shorter
/// blocks, since most of our sounds are over within one of the standard's.
double loudnessOf(const Samples& samples);

/// Brings the sound to `loudness`, and holds down any peak that would then pass -3 dBFS.
/// Throws if it is silent.
Samples levelled(Samples samples, double loudness);

} // namespace resources
