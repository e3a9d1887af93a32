#include "sound/loudness.hpp"

#include "sound/filter.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace resources {
namespace {

/// The mean power of each tenth of a second, weighted as the ear hears it.
std::vector<double> blockPowers(const Samples& samples)
{
    const std::size_t block = sampleCount(0.1);
    const double trebleBoost = gainOf(4);
    const double middleBoost = gainOf(2);
    Filter shelf(1682);
    Filter rumble(38, 0.5);

    std::vector<double> powers((samples.size() + block - 1) / block);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto [low, band, high] = shelf.next(samples[i]);
        const double heard = rumble.next(low + middleBoost * band + trebleBoost * high).high;
        powers[i / block] += heard * heard / static_cast<double>(block);
    }
    return powers;
}

double meanAbove(const std::vector<double>& powers, double threshold)
{
    double sum = 0;
    int count = 0;
    for (const double power : powers) {
        if (power > threshold) {
            sum += power;
            ++count;
        }
    }
    return count == 0 ? 0 : sum / count;
}

/// Turns the gain down around each peak, gradually on both sides so that nothing distorts.
void limitPeaks(Samples& samples)
{
    // MP3 encoding raises peaks by up to a decibel.
    const float ceiling = static_cast<float>(gainOf(-4));
    const float recovery = 1.F / static_cast<float>(sampleCount(0.03));

    Samples gains(samples.size());
    float gain = 1;
    for (std::size_t i = 0; i < samples.size(); ++i)
        gains[i] = gain = std::min(gain + recovery, ceiling / std::max(std::abs(samples[i]), ceiling));
    for (std::size_t i = samples.size(); i-- > 0;) {
        gain = std::min(gain + recovery, gains[i]);
        samples[i] *= gain;
    }
}

} // namespace

double loudnessOf(const Samples& samples)
{
    const auto powers = blockPowers(samples);
    const double pauses = meanAbove(powers, 0) / 10;
    return -0.691 + 10 * std::log10(meanAbove(powers, pauses));
}

Samples levelled(Samples samples, double loudness)
{
    const double gain = gainOf(loudness - loudnessOf(samples));
    if (!std::isfinite(gain))
        throw std::runtime_error("the sound is silent");
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
    limitPeaks(samples);
    return samples;
}

} // namespace resources
