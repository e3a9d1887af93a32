/*
 * Buzzes the first motor that can rumble and watches an accelerometer for shakes. Both devices are
 * opened on demand, and a machine without them simply does nothing. Shakes are found by polling:
 * each call to pollShake takes a fresh reading and feeds its strength to the detector.
 */
#include "device/desktop/sdlMotion.hpp"

#include <SDL.h>
#include <array>
#include <cmath>
#include <utility>

namespace device {
namespace {

constexpr float buzzStrength = 0.6F;
constexpr Uint32 buzzTime = 150;

bool startSubsystem(Uint32 subsystem)
{
    return SDL_WasInit(subsystem) != 0 || SDL_InitSubSystem(subsystem) == 0;
}

SDL_Haptic* openMotor()
{
    if (!startSubsystem(SDL_INIT_HAPTIC))
        return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        if (SDL_Haptic* motor = SDL_HapticOpen(index)) {
            // A motor that cannot rumble is closed again and the next one tried.
            if (SDL_HapticRumbleInit(motor) == 0)
                return motor;
            SDL_HapticClose(motor);
        }
    }
    return nullptr;
}

SDL_Sensor* openAccelerometer()
{
    // Left to read the sensors itself, SDL wakes every millisecond while it waits for input.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_SENSORS, "0");
    // Readings are fetched in pollShake, so their events would only fill the queue.
    SDL_EventState(SDL_SENSORUPDATE, SDL_IGNORE);
    if (!startSubsystem(SDL_INIT_SENSOR))
        return nullptr;
    for (int index = 0; index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
            return SDL_SensorOpen(index);
    return nullptr;
}

} // namespace

void SdlVibrator::vibrate()
{
    // The search happens once, at the first buzz. If it finds nothing, motor_ stays null and later
    // calls do nothing.
    if (!std::exchange(hasLooked_, true))
        motor_ = {openMotor(), SDL_HapticClose};
    if (motor_)
        SDL_HapticRumblePlay(motor_.get(), buzzStrength, buzzTime);
}

void SdlAccelerometer::setWanted(bool wanted)
{
    // Acts only on a change, and the assignment closes the old sensor. A failed search is not
    // repeated until the wish has been withdrawn and made again.
    if (std::exchange(isWanted_, wanted) != wanted)
        sensor_ = {wanted ? openAccelerometer() : nullptr, SDL_SensorClose};
}

bool SdlAccelerometer::pollShake()
{
    if (!sensor_)
        return false;
    // Needed before each reading, since the automatic updates are switched off.
    SDL_SensorUpdate();
    std::array<float, 3> axes{};
    // The detector is fed only if the reading succeeded. Dividing by gravity gives a strength of
    // about 1 at rest, however the device is held.
    return SDL_SensorGetData(sensor_.get(), axes.data(), axes.size()) == 0 &&
           detector_.feed(std::hypot(axes[0], axes[1], axes[2]) / SDL_STANDARD_GRAVITY,
                          static_cast<double>(SDL_GetTicks64()));
}

} // namespace device
