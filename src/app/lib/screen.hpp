#pragma once

#include "app/app.hpp"
#include "app/lib/ui.hpp"
#include "app/scenes.hpp"

namespace app {

using engine::Parameter;
using engine::Parameters;
using engine::Phase;

/// A scene of this app, with short words for what every one of them does.
class Screen : public engine::Scene, protected Layout {
public:
    explicit Screen(App& app) : Layout(app), app(app), stage(app.stage) {}

    // What an overlay may ask of the scene beneath it.

    /// An adult has passed the parental gate that this scene opened with option 7.
    virtual void afterOverlay() {}
    /// Builds the current level anew.
    virtual void refresh() {}
    virtual void resumeTimer() {}

protected:
    /// A frame of the shared UI sheet.
    Picture ui(const std::string& frame) const { return app._imageSheet[frame]; }
    Sheet loadSheet(const std::string& module, const std::string& image) const;

    void enter(const std::string& scene, Parameters parameters = {}) const;
    /// Removes the scene first, so that it is built anew.
    void enterAfresh(const std::string& scene, Parameters parameters = {}) const;
    void removeSelf() const { stage.scenes.remove(name()); }

    /// Modal.
    void showOverlay(const std::string& scene, Parameters parameters = {}, double fade = 0) const;
    void hideOverlay(double fade = 0) const { stage.scenes.hideOverlay(fade); }
    void openGate(Parameter option) const
    {
        showOverlay(scenes::parentalGate, {{"option", std::move(option)}});
    }
    /// For an overlay: the scene that it lies over, unless that was removed.
    Screen* beneath() const { return dynamic_cast<Screen*>(stage.scenes.current()); }

    /// The action, after the click sound.
    Action withClick(Action action, bool clicks = true) const;

    App& app;
    engine::Stage& stage;
};

/// An overlay that the back key closes.
class Dialog : public Screen {
public:
    using Screen::Screen;

protected:
    void show(Phase phase) override;
    void hide(Phase phase) override;
};

} // namespace app
