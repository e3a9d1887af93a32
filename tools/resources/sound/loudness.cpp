#include "sound/loudness.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace resources {
namespace {

/// A second-order filter in direct form I.
class Biquad {
public:
    Biquad(std::array<double, 3> b, std::array<double, 2> a) : b_(b), a_(a) {}

    double next(double input)
    {
        const double output =
            b_[0] * input + b_[1] * in_[0] + b_[2] * in_[1] - a_[0] * out_[0] - a_[1] * out_[1];
        in_ = {input, in_[0]};
        out_ = {output, out_[0]};
        return output;
    }

private:
    std::array<double, 3> b_;
    std::array<double, 2> a_;
    std::array<double, 2> in_{}, out_{};
};

/// The two stages of the K-weighting: a shelf that lifts the treble by 4 dB, as the head does, and a
/// high-pass that takes away the deep bass, which the ear hardly hears. Their parameters are those of the
/// standard's coefficients for 48 kHz, brought to our rate by the bilinear transform.
Biquad headShelf()
{
    const double k = std::tan(std::numbers::pi * 1681.974450955533 / sampleRate);
    const double q = 0.7071752369554196;
    const double high = gainOf(3.999843853973347);
    const double band = std::pow(high, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {{(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0},
            {2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}};
}

Biquad rumbleFilter()
{
    const double k = std::tan(std::numbers::pi * 38.13547087602444 / sampleRate);
    const double q = 0.5003270373238773;
    const double a0 = 1 + k / q + k * k;
    return {{1.0, -2.0, 1.0}, {2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}};
}

/// The running sum of the squared samples, weighted as the ear hears them; it starts with a 0.
std::vector<double> weightedEnergy(const Samples& samples)
{
    Biquad shelf = headShelf();
    Biquad rumble = rumbleFilter();
    std::vector<double> sums{0};
    for (const float sample : samples) {
        const double heard = rumble.next(shelf.next(sample));
        sums.push_back(sums.back() + heard * heard);
    }
    return sums;
}

/// The mean power of each block of 400 ms, one every 100 ms. A shorter sound is one block.
std::vector<double> standardBlockPowers(const Samples& samples)
{
    const auto sums = weightedEnergy(samples);
    const std::size_t length = std::min(sampleCount(0.4), samples.size());
    const std::size_t step = sampleCount(0.1);
    std::vector<double> powers;
    for (std::size_t start = 0; length > 0 && start + length <= samples.size(); start += step)
        powers.push_back((sums[start + length] - sums[start]) / static_cast<double>(length));
    return powers;
}

/// The mean power of each tenth of a second, the last one filled up with silence.
std::vector<double> shortBlockPowers(const Samples& samples)
{
    const auto sums = weightedEnergy(samples);
    const std::size_t length = sampleCount(0.1);
    std::vector<double> powers;
    for (std::size_t start = 0; start < samples.size(); start += length)
        powers.push_back((sums[std::min(start + length, samples.size())] - sums[start]) /
                         static_cast<double>(length));
    return powers;
}

double powerOf(double loudness)
{
    return std::pow(10, (loudness + 0.691) / 10);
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

/// The loudness of the blocks that are neither at most `silence` nor 10 LU softer than the rest.
double gatedLoudness(const std::vector<double>& powers, double silence)
{
    const double audible = meanAbove(powers, silence);
    return -0.691 + 10 * std::log10(meanAbove(powers, std::max(silence, audible / 10)));
}

/// Turns the gain down around each peak, gradually on both sides so that nothing distorts.
void limitPeaks(Samples& samples, double ceilingDecibels)
{
    const auto ceiling = static_cast<float>(gainOf(ceilingDecibels));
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

Samples amplified(Samples samples, double decibels)
{
    const auto gain = static_cast<float>(gainOf(decibels));
    for (float& sample : samples)
        sample *= gain;
    return samples;
}

} // namespace

double loudnessOf(const Samples& samples)
{
    return gatedLoudness(standardBlockPowers(samples), powerOf(-70));
}

double layerLoudnessOf(const Samples& samples)
{
    return gatedLoudness(shortBlockPowers(samples), 0);
}

double peakOf(const Samples& samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak);
}

Samples levelled(const Samples& samples, double loudness, double ceiling)
{
    // Each round makes up for the loudness that the limiter took in the last.
    constexpr int rounds = 5;
    constexpr double closeEnough = 0.05;

    double gain = loudness - loudnessOf(samples);
    if (!std::isfinite(gain))
        throw std::runtime_error("the sound is silent");
    Samples result;
    for (int round = 0; round < rounds; ++round) {
        result = amplified(samples, gain);
        limitPeaks(result, ceiling);
        const double shortfall = loudness - loudnessOf(result);
        if (shortfall < closeEnough)
            break;
        gain += shortfall;
    }
    return result;
}

} // namespace resources
