/*
 * Describes the help overlay that explains the story maker's controls. hints() works out where the
 * clouds, words and arrows go, and storyIntro() combines them with the two bars, the checkbox and
 * the text keys into one HelpOverlay value. defineHelpOverlay() receives storyIntro as a function,
 * under the name that StoryMaker shows as an overlay. StoryMaker checks the same story::introFlag
 * first, so both must keep using that constant.
 */
#include "app/lib/helpOverlay.hpp"
#include "app/story/shake/storyScreen.hpp"

namespace app {
namespace {

/// Each hint keeps its distance to what it names: the card at the centre, or a button that stands at the
/// content area's edges, so that it points there on every screen shape.
std::vector<HelpOverlay::Hint> hints(const App& app)
{
    const TextStyle style{.font = app.CHALKBOARD, .size = 35, .maxWidth = 255};
    const auto hint = [&](const char* key, Point named, Point cloud, double textDy, const char* arrow,
                          Point arrowAt) {
        // The cloud and the arrow are both offset from the named point, the words from the cloud.
        // For "continue" that puts the cloud at (W - 220, centre - 80), its words 10 higher at
        // centre - 90, and the arrow at (W - 180, centre + 30).
        const Point at = named + cloud;
        return HelpOverlay::Hint{{"nube", at}, {key, at + Point{0, textDy}, style}, {arrow, named + arrowAt}};
    };
    const Point card = app.center();
    const Point next{app.W, app._centerY};
    // Coordinates grow to the right and downwards, so this is the bottom left corner, and hints
    // for it need a positive x and a negative y offset.
    const Point moreApps{0, app.H};
    const Point language{app.W, app.H};
    return {
        hint("clickorshake", card, {-380, 0}, -20, "arrow1", {-280, 100}),
        hint("continue", next, {-220, -80}, -10, "arrow1", {-180, 30}),
        hint("moreapps", moreApps, {320, -150}, -20, "arrow2", {120, -180}),
        hint("languages", language, {-320, -200}, -20, "arrow3", {-130, -140}),
    };
}

HelpOverlay storyIntro(const App& app)
{
    const TextStyle close{
        .font = app._chalkboardBold, .size = 70, .color = _myColors.blanco, .width = 340, .maxHeight = 115};
    const TextStyle dontShowAgain{
        .font = app.CHALKBOARD, .size = 40, .color = _myColors.blanco, .maxWidth = 410};
    return {
        .sheetModule = "story/shake/sceneIntro_tp",
        .sheetImage = "story/shake/img/tp_sceneIntro.png",
        .texts = "story/shake/sceneIntro_i18n",
        .dontShowAgainFlag = story::introFlag,
        .analyticsEvent = "Screen: Talespin - Intro",
        .closeBar =
            {app.center(0, -280), {390, 100}, 10, _myColors.negro, {"close", app.center(0, -295), close}},
        .checkboxBar = {app.center(-70, -150),
                        {550, 100},
                        30,
                        _myColors.rojo,
                        {"dontshowagain", app.center(-15, -160), dontShowAgain}},
        .checkbox = {app.center(-320, -170), anchors::topLeft},
        .hints = hints(app),
        .stacking = HelpOverlay::Stacking::hintsOverBars,
    };
}

} // namespace

void defineStoryIntro(App& app)
{
    defineHelpOverlay(app, story::introOverlay, storyIntro);
}

} // namespace app
