#include "app/lib/helpOverlay.hpp"
#include "app/story/shake/storyScreen.hpp"

namespace app {
namespace {

std::vector<HelpOverlay::Hint> hints(const App& app)
{
    const TextStyle style{.font = app.CHALKBOARD, .size = 35, .maxWidth = 225};
    const auto hint = [&](const char* key, Point cloud, double textDy, const char* arrow, Point arrowAt) {
        const Point at = app.center() + cloud;
        return HelpOverlay::Hint{
            {"nube", at}, {key, at + Point{0, textDy}, style}, {arrow, app.center() + arrowAt}};
    };
    return {
        hint("clickorshake", {-380, 0}, -20, "arrow1", {-280, 100}),
        hint("continue", {380, -80}, -10, "arrow1", {420, 30}),
        hint("moreapps", {-280, 250}, -20, "arrow2", {-480, 220}),
        hint("languages", {280, 200}, -20, "arrow3", {470, 260}),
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
