/*
 * Touches, back key releases, shakes and clock steps run their handlers and then
 * `scenes.carryOutRequests()`, so that a scene change asked for in a handler waits until that
 * handler has returned.
 */
#include "engine/stage.hpp"

#include "engine/display/renderer.hpp"

namespace engine {

// Members are built in the order of their declaration. `touches` comes before `scenes`, so its
// function may be called only once the stage is complete.
Stage::Stage(device::Device& device, const Display& display, Random random)
    : device(device),
      contentSize(display.contentSize),
      density(letterbox(contentSize, {double(device.info.pixelWidth), double(device.info.pixelHeight)}).xx),
      random(random),
      mixer(device, clock),
      library(device, density >= display.twinDensity),
      touches([this] { return scenes.touchRoot(); }),
      root(*this),
      scenes(root, touches)
{
}

void Stage::touch(TouchPhase phase, Point at, std::int64_t finger)
{
    touches.handle(phase, at, finger);
    scenes.carryOutRequests();
}

void Stage::releaseBackKey()
{
    if (!scenes.isFading())
        backKeyListeners.notify();
    scenes.carryOutRequests();
}

void Stage::shake()
{
    shakeListeners.notify();
    scenes.carryOutRequests();
}

void Stage::step()
{
    scenes.carryOutRequests();
    clock.step([this] { scenes.carryOutRequests(); });
    textInput.sweep();
    scenes.sweep();
    root.sweep();
}

std::uint64_t Stage::timeInSeconds() const
{
    return device.info.startTime + static_cast<std::uint64_t>(clock.now() / 1000);
}

} // namespace engine
