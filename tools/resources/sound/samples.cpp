/*
 * Scales, mixes, resamples and trims plain buffers of samples, with no state kept between calls.
 * Mixing grows the buffer it is given, while resampling and trimming return a new one.
 */
#include "sound/samples.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace resources {
namespace {

constexpr long sincReach = 12;

double sinc(double x)
{
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

/// The weights of the samples around a point that lies `fraction` past one of them.
std::vector<double> interpolationWeights(double fraction)
{
    std::vector<double> weights;
    // These are 24 weights, 12 on either side, and the second sinc lets them fade out towards the
    // edges. At a fraction of 0 the sample itself weighs 1 and the others practically 0.
    for (long i = -sincReach + 1; i <= sincReach; ++i)
        weights.push_back(sinc(i - fraction) * sinc((i - fraction) / sincReach));
    return weights;
}

} // namespace

std::size_t sampleCount(double seconds)
{
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

double gainOf(double decibels)
{
    return std::pow(10, decibels / 20);
}

void mixInto(Samples& whole, const Samples& part, std::size_t start, double gain)
{
    whole.resize(std::max(whole.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        whole[start + i] += static_cast<float>(part[i] * gain);
}

Samples upsampled(const Samples& samples, int fromRate)
{
    if (fromRate <= 0)
        throw std::invalid_argument("a sample rate must be positive");
    // The source position advances by step / phases, so only `phases` different fractions occur
    // and their weights are computed once. From 16000 Hz the divisor is 100, which gives 441
    // phases and a step of 160.
    const int divisor = std::gcd(sampleRate, fromRate);
    const std::size_t phases = sampleRate / divisor;
    const std::size_t step = fromRate / divisor;
    std::vector<std::vector<double>> weights;
    for (std::size_t phase = 0; phase < phases; ++phase)
        weights.push_back(interpolationWeights(static_cast<double>(phase) / phases));

    // Zeros let the weights reach past both ends. The shift by sincReach - 1 puts source sample n
    // under the weight for i = 0 when the window starts at padded[n].
    Samples padded(samples.size() + 2 * sincReach);
    std::ranges::copy(samples, padded.begin() + sincReach - 1);
    Samples result(samples.size() * phases / step);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto& around = weights[i * step % phases];
        result[i] = static_cast<float>(
            std::inner_product(around.begin(), around.end(), &padded[i * step / phases], 0.0));
    }
    return result;
}

Samples trimmed(const Samples& samples, double silence, double margin)
{
    constexpr double fadeSeconds = 0.002;

    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // The comparison is strict, so a wholly silent sound, with a peak and threshold of 0, has no
    // audible sample and comes back empty.
    const auto isAudible = [threshold = peak * gainOf(silence)](float x) { return std::abs(x) > threshold; };
    const auto first = std::ranges::find_if(samples, isAudible);
    if (first == samples.end())
        return {};

    const auto last = std::find_if(samples.rbegin(), samples.rend(), isAudible).base();
    const auto kept = static_cast<std::ptrdiff_t>(sampleCount(margin));
    Samples result(first - std::min(kept, first - samples.begin()),
                   last + std::min(kept, samples.end() - last));
    // That is 88 samples, or half of a very short sound, so that the two fades never overlap.
    const std::size_t fade = std::min(sampleCount(fadeSeconds), result.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        result[i] *= gain;
        result[result.size() - 1 - i] *= gain;
    }
    return result;
}

} // namespace resources
