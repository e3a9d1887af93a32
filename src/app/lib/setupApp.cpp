// The app's analytics, fonts, short sounds and back key.

#include "app/app.hpp"
#include "app/scenes.hpp"

namespace app {
namespace {

constexpr double exitToastTime = 1000;
// Longer than the toast is up, so a second press still counts after the message has faded: one at
// 1500 exits, one at 2500 asks again.
constexpr double exitWindow = 2000;

} // namespace

void App::loadAnalytics()
{
    if (!device.info.isAndroid())
        device.log.write("ios");
    analytics.init(
        device.config.text(device.info.isAndroid() ? "analyticsKeys/Android" : "analyticsKeys/iOS"));
}

void App::loadFonts()
{
    const bool isAndroid = device.info.isAndroid();
    CHALKBOARD = isAndroid ? "chalkboard" : "ChalkboardSE-Light";
    _chalkboard = CHALKBOARD;
    _chalkboardBold = isAndroid ? "Chalkboard-bold" : "ChalkboardSE-Bold";
    _helvetica = "HelveticaNeue-Light";
    _helveticaBold = isAndroid ? "AG-Helvetica" : "HelveticaNeue-Bold";

    // The names chosen above are the keys here, so they must be set first. Both chalkboard names
    // lead to the family Andika on either platform.
    stage.fonts.define(CHALKBOARD, {.family = "Andika"});
    stage.fonts.define(_chalkboardBold, {.family = "Andika", .bold = true});
    stage.fonts.define(_helveticaBold, {.bold = true});
    // Reads `language` at each call, so a change of language needs no new definition.
    stage.fonts.defaultLanguage = [this] { return languageTag(language); };
}

void App::playEffect(const std::string& sound)
{
    if (soundsEnabled())
        stage.mixer.playEffect(sound);
}

void App::playJingle(const std::string& sound)
{
    if (device.info.isAndroid())
        playEffect(sound);
    else if (soundsEnabled())
        stage.mixer.play(sound);
}

void App::enableKeyListener()
{
    stage.backKeyListeners.add(*this, [this] { onBackKey(); });
}

void App::onBackKey()
{
    device.log.write("last:");
    device.log.write(_lastScene);
    device.log.write(_isOverlay ? "true" : "false");
    // The hub sets `_lastScene` to the splash scene, so the back key asks to exit there, unless an
    // overlay is up, which is closed instead. On the splash scene itself it asks in either case.
    // With neither an overlay nor a last scene, nothing happens.
    if (stage.scenes.currentName() == scenes::splash || (_lastScene == scenes::splash && !_isOverlay))
        askToExit();
    else if (_isOverlay)
        stage.scenes.hideOverlay();
    else if (!_lastScene.empty())
        stage.scenes.enter(_lastScene);
}

void App::askToExit()
{
    if (_pressedOnce) {
        device.launcher.requestExit();
        return;
    }
    _pressedOnce = true;
    _toast.create("press again to exit", exitToastTime);
    stage.clock.after(*this, exitWindow, [this] { _pressedOnce = false; }).spare();
}

} // namespace app
