#pragma once

#include <cstddef>
#include <vector>

namespace resources {

constexpr int sampleRate = 44100;

/// One channel of sound at `sampleRate`; full scale is -1 to 1.
using Samples = std::vector<float>;

std::size_t sampleCount(double seconds);

double gainOf(double decibels);

/// Adds `part` to `whole` from the sample `start` on; `whole` grows if it must.
void mixInto(Samples& whole, const Samples& part, std::size_t start, double gain = 1);

/// Converts sound that was sampled at a lower rate.
Samples upsampled(const Samples& samples, int fromRate);

/// Cuts the silence off both ends and fades them briefly, so that neither clicks.
/// `silence` is in decibels below the peak; `margin` seconds of it stay at each end.
Samples trimmed(const Samples& samples, double silence = -60, double margin = 0);

} // namespace resources
