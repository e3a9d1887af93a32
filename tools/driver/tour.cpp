/*
 * Brings the app to a named screen in a repeatable way. A visit first enters the scene that
 * belongs beneath or before the screen, then shows the screen itself, then steps the stage on.
 * Names alone decide whether a screen is shown as an overlay or entered as a scene.
 */
#include "driver/tour.hpp"

#include "app/scenes.hpp"
#include "driver/harness.hpp"

namespace driver {
namespace {

namespace scenes = app::scenes;

bool isOverlay(const std::string& screen)
{
    // "verlay" matches both "Overlay" and "overlay".
    return std::ranges::any_of(std::array{"verlay", "sceneProgress", "sceneIntro"},
                               [&](const char* word) { return screen.find(word) != std::string::npos; });
}

// Screens missing from the map are reached from the hub.
std::string sceneBefore(const std::string& screen)
{
    static const std::map<std::string, std::string> scenesBefore{
        {scenes::commonPrize, scenes::count},
        {scenes::gameInformation, scenes::count},
        {"zavu/count/sceneOverlayCount", scenes::count},
        {"zavu/draw/sceneIntro", scenes::draw},
        {"story/shake/sceneIntro", "story/shake/sceneStory"},
    };
    const auto found = scenesBefore.find(screen);
    return found == scenesBefore.end() ? scenes::hub : found->second;
}

// Removes the scene before entering it, except for the hub and the splash. The requests are
// carried out here, before the overlay is hidden, without waiting for the next step.
void enterBare(engine::Stage& stage, const std::string& scene, const engine::Parameters& parameters = {})
{
    if (scene != scenes::hub && scene != scenes::splash)
        stage.scenes.remove(scene);
    stage.scenes.enter(scene, {parameters});
    stage.scenes.carryOutRequests();
    stage.scenes.hideOverlay();
}

} // namespace

std::vector<std::string> everyScreen()
{
    return Harness().stage.scenes.names();
}

void approach(app::App& app, const std::string& screen)
{
    enterBare(app.stage, sceneBefore(screen));
    app.stage.step();
}

// An overlay goes over whatever scene is current, so `approach` has to come first. Every screen
// gets the same parameters.
void open(app::App& app, const std::string& screen)
{
    const engine::Parameters parameters{
        {"currentLevel", 2}, {"itemType", "animals"}, {"txtPath", "zavu/count/txtPedagogicalInfo"}};
    if (isOverlay(screen))
        app.stage.scenes.showOverlay(screen, {parameters});
    else
        enterBare(app.stage, screen, parameters);
    app.stage.step();
}

// Takes 47 steps in all: one in `approach`, one in `open` and 45 to settle.
void visit(app::App& app, const std::string& screen)
{
    constexpr int stepsToSettle = 45;
    approach(app, screen);
    open(app, screen);
    for (int step = 0; step < stepsToSettle; ++step)
        app.stage.step();
}

} // namespace driver
