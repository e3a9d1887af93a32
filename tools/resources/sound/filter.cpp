/*
 * Turns a frequency and a q into the factors `next` uses, leaving the filter's memory alone.
 */
#include "sound/filter.hpp"

#include "sound/samples.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace resources {

void Filter::tune(double frequency, double q)
{
    // The tangent grows without bound towards half the sample rate, hence the limit of 0.49.
    warp_ = std::tan(std::numbers::pi * std::min(frequency / sampleRate, 0.49));
    damping_ = 1 / q;
    scale_ = 1 / (1 + warp_ * (damping_ + warp_));
}

} // namespace resources
