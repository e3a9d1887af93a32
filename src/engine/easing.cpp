/*
 * Easing curves for times from 0 to 1; outCirc() reuses outQuad().
 */
#include "engine/easing.hpp"

#include <cmath>

namespace engine::easing {

double linear(double time)
{
    return time;
}

double inExpo(double time)
{
    // Without the test, time 0 would give 1/1024 instead of 0.
    return time <= 0 ? 0 : std::exp2(10 * (time - 1));
}

double outQuad(double time)
{
    return time * (2 - time);
}

double outCirc(double time)
{
    return std::sqrt(outQuad(time));
}

double inOutCubic(double time)
{
    // Both halves give 0.5 at time 0.5, so the curve has no jump.
    return time < 0.5 ? 4 * std::pow(time, 3) : 1 - 4 * std::pow(1 - time, 3);
}

} // namespace engine::easing
