#pragma once

namespace engine {

/// Maps the fraction of the time that has passed to the fraction of the way.
using Easing = double (*)(double);

namespace easing {
double linear(double time);
double inExpo(double time);
double outQuad(double time);
double outCirc(double time);
double inOutCubic(double time);
} // namespace easing

} // namespace engine
