#pragma once

#include <random>

namespace resources {

/// Chance that is the same at every build. The standard's distributions differ between libraries.
class Dice {
public:
    double between(double low, double high) { return low + (high - low) * std::ldexp(engine_(), -32); }

private:
    std::mt19937 engine_;
};

} // namespace resources
