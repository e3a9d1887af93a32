#pragma once

#include "sound/samples.hpp"

namespace resources {

/// The integrated loudness of ITU-R BS.1770 in LUFS, of one channel: the K-weighted power of the blocks of
/// 400 ms that are neither silent nor 10 LU below the rest. A sound shorter than a block is one block.
double loudnessOf(const Samples& samples);

/// How loud a layer of a mix is while it sounds: the same, over blocks of 100 ms without overlap, since a
/// layer is often one note, shorter than the standard's block. The last block is filled up with silence,
/// and only silent blocks are left out before the relative gate, not the faint ones of a long tail.
double layerLoudnessOf(const Samples& samples);

/// The highest sample, in dBFS.
double peakOf(const Samples& samples);

/// Brings the sound to `loudness` and holds its peaks under `ceiling` dBFS. The gain falls gradually around
/// each peak, and the whole is raised to make up for it. Throws if the sound is silent.
Samples levelled(const Samples& samples, double loudness, double ceiling);

} // namespace resources
