#pragma once

#include "device/shakeDetector.hpp"
#include "device/vibrator.hpp"

#include <memory>

using SDL_Haptic = struct _SDL_Haptic; // NOLINT(bugprone-reserved-identifier)
using SDL_Sensor = struct _SDL_Sensor; // NOLINT(bugprone-reserved-identifier)

namespace device {

/// Looks for the motor at the first buzz, so that the start does not wait for it.
class SdlVibrator : public Vibrator {
public:
    void vibrate() override;

private:
    bool hasLooked_ = false;
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> motor_{nullptr, nullptr};
};

/// Runs only while it is wanted, since a running sensor has to be read many times a second.
class SdlAccelerometer {
public:
    /// The longest pause between readings at which a shake is still noticed, in milliseconds.
    static constexpr double readingInterval = 30;

    void setWanted(bool wanted);
    /// Never on a device that has none.
    bool isRunning() const { return sensor_ != nullptr; }
    /// Takes a reading, and returns whether it completes a shake.
    bool pollShake();

private:
    bool isWanted_ = false;
    std::unique_ptr<SDL_Sensor, void (*)(SDL_Sensor*)> sensor_{nullptr, nullptr};
    ShakeDetector detector_;
};

} // namespace device
