#include "device/shakeDetector.hpp"

namespace device {
namespace {

// A jolt ends well below where it begins, so that a trembling reading counts once.
constexpr double joltBegins = 1.7;
constexpr double joltEnds = 1.4;
constexpr std::size_t joltsPerShake = 3;
constexpr double longestShake = 1000;

} // namespace

bool ShakeDetector::feed(double force, double time)
{
    if (force < joltEnds)
        isInJolt_ = false;
    if (isInJolt_ || force < joltBegins)
        return false;

    isInJolt_ = true;
    std::erase_if(joltTimes_, [time](double earlier) { return time - earlier > longestShake; });
    joltTimes_.push_back(time);
    if (joltTimes_.size() < joltsPerShake)
        return false;
    joltTimes_.clear();
    return true;
}

} // namespace device
