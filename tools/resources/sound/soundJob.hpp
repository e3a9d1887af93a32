#pragma once

#include "job.hpp"
#include "sound/samples.hpp"

namespace resources {

struct SoundSource {
    /// The MP3 file's path in the resource tree.
    std::string output;
    /// Whatever decides the sound besides the files that `synthesise` reads.
    std::string recipe;
    /// In LUFS.
    double loudness;
    std::function<Samples(Inputs&)> synthesise;
    bool loops = false;
};

/// Synthesises, levels and encodes a sound, unless a recording lies under the same path in `assets`:
/// that is levelled and encoded in its place.
Job soundJob(const SoundSource& sound, const Path& assets);

} // namespace resources
