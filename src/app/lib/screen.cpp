/*
 * Passes what scenes commonly ask for on to the stage: sheets to its library, scene changes and
 * overlays to its scene list. Dialogs set the app's `_isOverlay` once shown and clear it once
 * hidden; App::onBackKey reads it to choose between closing an overlay and leaving the scene.
 */
#include "app/lib/screen.hpp"

namespace app {

Sheet Screen::loadSheet(const std::string& module, const std::string& image) const
{
    return stage.library.sheet(module, image);
}

void Screen::enter(const std::string& scene, Parameters parameters) const
{
    stage.scenes.enter(scene, {std::move(parameters)});
}

void Screen::enterAfresh(const std::string& scene, Parameters parameters) const
{
    stage.scenes.remove(scene);
    enter(scene, std::move(parameters));
}

void Screen::showOverlay(const std::string& scene, Parameters parameters, double fade) const
{
    stage.scenes.showOverlay(scene, {std::move(parameters), fade});
}

Action Screen::withClick(Action action, bool clicks) const
{
    // The closure keeps `this`, so the screen must outlive it.
    return [this, action = std::move(action), clicks] {
        if (clicks)
            app.playSndClickButton();
        action();
    };
}

void Dialog::show(Phase phase)
{
    if (phase == Phase::did)
        app._isOverlay = true;
}

void Dialog::hide(Phase phase)
{
    if (phase == Phase::did)
        app._isOverlay = false;
}

} // namespace app
