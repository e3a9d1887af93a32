#include "sound/soundJob.hpp"

#include "sound/loudness.hpp"
#include "sound/mp3.hpp"

#include <cmath>
#include <limits>
#include <sstream>

namespace resources {
namespace {

/// In dBFS, as a player decodes the file.
constexpr double peakLimit = -3;
/// Encoding lowers the whole by half a decibel, but may raise a peak by as much; the limiter starts below.
constexpr double firstCeiling = -3.5;
/// In LU, as a player decodes the file: how close to its loudness the builder aims, and how far from it a
/// sound may end up when the encoder will not be led closer.
constexpr double closeEnough = 0.1;
constexpr double loudnessTolerance = 0.4;

std::string encoded(const Samples& samples, bool loops)
{
    return loops ? encodeMp3Loop(samples) : encodeMp3(samples);
}

struct Encoding {
    std::string file;
    double miss = std::numeric_limits<double>::infinity();
};

std::string describedMiss(double miss)
{
    std::ostringstream message;
    message.precision(2);
    message << std::fixed << "it ends up " << miss << " LU off its loudness";
    return message.str();
}

/// Levels and encodes the sound, and corrects both until the file, as a player decodes it, has its
/// loudness and peaks under the limit. Encoding takes some loudness away and adds to some peaks.
std::string finished(const Samples& samples, const SoundSource& sound)
{
    constexpr int attempts = 4;
    double aim = sound.loudness;
    double ceiling = firstCeiling;
    Encoding best;
    for (int attempt = 0; attempt < attempts && std::abs(best.miss) > closeEnough; ++attempt) {
        std::string file = encoded(levelled(samples, aim, ceiling), sound.loops);
        const Samples heard = decodeMp3(file);
        const double miss = loudnessOf(heard) - sound.loudness;
        const double peak = peakOf(heard);
        if (peak < peakLimit && std::abs(miss) < std::abs(best.miss))
            best = {std::move(file), miss};
        aim -= miss;
        if (peak >= peakLimit)
            ceiling -= peak - peakLimit + closeEnough;
    }
    if (best.file.empty())
        throw std::runtime_error("its peaks reach -3 dBFS however it is limited");
    if (std::abs(best.miss) > loudnessTolerance)
        throw std::runtime_error(describedMiss(best.miss));
    return best.file;
}

} // namespace

Job soundJob(const SoundSource& sound, const Path& assets)
{
    SoundSource source = sound;
    if (const Path recording = assets / sound.output; exists(recording)) {
        source.recipe += recording.string();
        source.synthesise = [recording](Inputs& inputs) { return decodeMp3(inputs.read(recording)); };
    }
    return {{source.output},
            source.recipe + std::to_string(source.loudness),
            [source](Inputs& inputs, const Path& resourceTree) {
                writeFile(resourceTree / source.output, finished(source.synthesise(inputs), source));
            }};
}

} // namespace resources
