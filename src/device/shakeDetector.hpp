#pragma once

#include <vector>

namespace device {

/// Tells a shake, a quick run of jolts, from tilting, carrying or a single knock.
class ShakeDetector {
public:
    /// Takes the accelerometer's readings in turn: their size in g, gravity included, and their time in
    /// milliseconds. Returns true for the one that completes a shake.
    bool feed(double force, double time);

private:
    bool isInJolt_ = false;
    std::vector<double> joltTimes_;
};

} // namespace device
