/*
 * Feeds artificial movements to the ShakeDetector in steps of 30 ms and counts the shakes it
 * reports.
 */
#include "device/shakeDetector.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace {

/// The sideways acceleration in g at a time in milliseconds.
using Movement = std::function<double(int)>;

Movement swinging(double peak, double hertz)
{
    return [=](int time) { return peak * std::sin(2 * std::numbers::pi * hertz * time / 1000); };
}

int shakesIn(int duration, const Movement& movement)
{
    device::ShakeDetector detector;
    int shakes = 0;
    // Gravity adds 1 g at a right angle to the movement, so rest gives 1 and a sideways peak of 2
    // gives about 2.24.
    for (int time = 0; time < duration; time += 30)
        shakes += detector.feed(std::hypot(1, movement(time)), time) ? 1 : 0;
    return shakes;
}

TEST(ShakeDetector, CountsOneShakeForEveryThreeQuickJolts)
{
    EXPECT_EQ(shakesIn(600, swinging(2, 3)), 1);
    // At 3 Hz there are six peaks a second, one to each side per swing: 12 in 2 s, which makes
    // four shakes of three.
    EXPECT_EQ(shakesIn(2000, swinging(2, 3)), 4);
}

TEST(ShakeDetector, IgnoresCarryingSlowSwingsAndOneTremblingPush)
{
    EXPECT_EQ(shakesIn(5000, swinging(0.8, 2)), 0);
    EXPECT_EQ(shakesIn(5000, swinging(2, 0.8)), 0);
    // The force alternates between about 1.8 and 1.56 g without coming back to rest between the
    // samples.
    EXPECT_EQ(shakesIn(5000, [](int time) { return time % 60 == 0 ? 1.5 : 1.2; }), 0);
}

} // namespace
