/*
 * Describes the help overlay of the drawing game and registers it. Only data is made here:
 * defineDrawingHelp hands drawingHelp to the shared overlay code, and drawingHelp fills in the
 * sheet, the texts, the two bars and the hints. Each hint joins a cloud, a text placed on it and
 * an arrow. The bars are placed from the screen's centre, the hints from its edges or its vertical
 * middle.
 */
#include "app/lib/helpOverlay.hpp"
#include "app/scenes.hpp"

#include <cmath>
#include <numbers>

namespace app {
namespace {

using Hint = HelpOverlay::Hint;
using Piece = HelpOverlay::Piece;

Piece straightArrow(Point at, Point target)
{
    constexpr double drawnAngle = 38.5;
    const Point way = target - at;
    // The unturned picture points along 38.5 degrees, so that much is taken off the wanted
    // direction. From {156, 135} to {56, 56} the way is {-100, -79}, about -141.7 degrees, which
    // gives a rotation of about -180.2.
    return {"arrow", at, std::atan2(way.y, way.x) * 180 / std::numbers::pi - drawnAngle};
}

/// Each hint is measured from the same screen edges as its control, so it fits every screen shape.
std::vector<Hint> hints(const App& app)
{
    const auto hint = [&](const char* key, const Piece& cloud, Piece arrow) {
        // The text's limits follow from the cloud's frame. Any frame but "nube" gets the small
        // room, so a further kind of cloud needs its own case here.
        const Size room = cloud.frame == "nube" ? Size{226, 108} : Size{140, 50};
        const TextStyle style{
            .font = app.CHALKBOARD, .size = 25, .width = room.width, .maxHeight = room.height};
        return Hint{cloud, {key, cloud.at - Point{0, 3}, style}, std::move(arrow)};
    };
    const double right = app.W;
    const double bottom = app.H;
    const double middle = app._centerY;
    return {
        hint("borra", {"nube", {345, 205}}, straightArrow({156, 135}, {56, 56})),
        hint("cambiarlvl", {"nube", {right - 375, 225}},
             straightArrow({right - 212, 172}, {right - 166, 56})),
        hint("cambiarpantalla", {"nube", {right - 235, middle + 88}},
             straightArrow({right - 158, middle + 8}, {right - 46, middle})),
        hint("inicio", {"little-nube", {145, bottom - 268}},
             straightArrow({78, bottom - 170}, {53, bottom - 53})),
        hint("eligeidioma", {"nube", {430, bottom - 160}}, {"arrow-rounded", {228, bottom - 155}}),
        hint("infopedagogica", {"nube", {right - 335, bottom - 160}},
             {.frame = "arrow-rounded", .at = {right - 125, bottom - 165}, .mirrored = true}),
    };
}

HelpOverlay drawingHelp(const App& app)
{
    const TextStyle close{
        .font = app._chalkboardBold, .size = 70, .color = _myColors.blanco, .maxWidth = 300};
    const TextStyle dontShowAgain{
        .font = app.CHALKBOARD, .size = 35, .color = _myColors.blanco, .maxWidth = 290};
    return {
        .sheetModule = "zavu/draw/sceneIntro_tp",
        .sheetImage = "img/zavu/draw/tp_sceneIntro.png",
        .texts = "zavu/draw/sceneIntro_i18n",
        .dontShowAgainFlag = "zavu/draw/introDontShowAgain",
        .analyticsEvent = "Screen: Draw App - Intro",
        .closeBar =
            {app.center(0, -20), {350, 100}, 30, _myColors.rojo, {"cerrar", app.center(0, -22), close}},
        .checkboxBar = {app.center(0, 90),
                        {400, 80},
                        24,
                        _myColors.lila,
                        {"nomostrar", app.center(33, 89), dontShowAgain}},
        .checkbox = app.center(-158, 90),
        .hints = hints(app),
        .stacking = HelpOverlay::Stacking::hintsUnderBars,
    };
}

} // namespace

void defineDrawingHelp(App& app)
{
    // The function is passed, not a finished HelpOverlay, so the positions are worked out from the
    // app's sizes when it is called.
    defineHelpOverlay(app, scenes::drawHelp, drawingHelp);
}

} // namespace app
