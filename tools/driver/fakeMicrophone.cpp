/*
 * Stands in for a microphone by computing, on closing, a 440 Hz tone as long as the time it was
 * open.
 */
#include "driver/fakeMicrophone.hpp"

#include <cmath>
#include <numbers>

namespace driver {

bool FakeMicrophone::open()
{
    if (isConnected)
        openedAt_ = now();
    return isConnected;
}

FakeMicrophone::Samples FakeMicrophone::close()
{
    constexpr double pitch = 440;
    constexpr double amplitude = 8000;

    // Without an opening both times are equal, and the tone is empty.
    Samples tone(std::lround((now() - openedAt_.value_or(now())) * sampleRate / 1000));
    openedAt_.reset();
    for (int i = 0; auto& sample : tone)
        sample =
            static_cast<std::int16_t>(amplitude * std::sin(2 * std::numbers::pi * pitch * i++ / sampleRate));
    return tone;
}

} // namespace driver
