/*
 * Runs the drawing game, in which the child draws over printed patterns through ten screens in
 * each of three levels. Next leads through a chain of animations: next() grows a picture,
 * advance() picks the following screen, changeScreen() slides the old one out, and buildScreen()
 * slides the new one in and only then accepts drawing again. A level button joins the chain at
 * changeScreen(). Each link starts the next from its completion callback, so interrupt() has to
 * stop whichever is under way before another chain begins. The patterns and the strokes share one
 * group and therefore move together.
 */
#include "app/lib/gameControls.hpp"
#include "app/lib/screen.hpp"
#include "app/zavu/draw/scenePlay_screenMaker.hpp"
#include "engine/display/ink.hpp"

namespace app {
namespace {

constexpr double strokeWidth = 24;
constexpr double popTime = 300;
constexpr double slideOutTime = 200;
constexpr double slideInTime = 500;

class DrawingGame : public Screen {
public:
    using Screen::Screen;

private:
    void create() override
    {
        addBackdrop(view(), _myColors.blanco);
        // Added before the buttons, so that every screen built later inside it still lies beneath
        // them.
        paper_ = &view().add<Group>();

        const Sheet sheet = loadSheet("zavu/draw/scenePlayUI_tp", "img/zavu/draw/tp_scenePlayUI.png");
        addButton(view(), sheet["btnErase"], topLeft(10, 10), withClick([this] { clearStrokes(); }));
        levelButtons_ = &view().add<LevelButtons>(app._imageSheet, sheet["owlLevel"],
                                                  [this](int level) { startLevel(level); });
        addCornerButtons(view(), app,
                         {.onBack = withClick([this] { enter(scenes::gamesMenu); }),
                          .onLanguage = withClick([this] {
                              app._lastScene = name();
                              enter(scenes::languageChooser);
                          }),
                          .onInformation = withClick([this] {
                              enter(scenes::gameInformation, {{"txtPath", "zavu/draw/txtPedagogicalInfo"}});
                          })});
        addButton(view(), ui("btnNextDefault"), ui("btnNextOver"), {W - 10, _centerY, anchors::right},
                  [this] { next(); });
    }

    void show(Phase phase) override
    {
        app._lastScene = scenes::gamesMenu;
        // The counters go back to the start before the scene appears, while the screen itself is
        // built in the second phase, once the scene is there. Each visit therefore begins at level
        // 1, screen 1.
        if (phase == Phase::will) {
            level_ = 1;
            screen_ = 1;
            return;
        }
        buildScreen();
        if (app._myData.isFalse("zavu/draw/introDontShowAgain"))
            showOverlay(scenes::drawHelp, {}, 300);
        app.analytics.logEvent("Screen: Draw App - Full");
    }

    void hide(Phase phase) override
    {
        // Waits until the scene is out of sight, so that the drawing does not vanish while it is
        // still leaving.
        if (phase == Phase::did) {
            interrupt();
            screenGroup_.remove();
        }
    }

    void buildScreen()
    {
        // Takes the old strokes along, since they are a child of this group. On the first call of
        // a visit there is no group to remove.
        screenGroup_.remove();
        screenGroup_ = paper_->add<Group>();
        drawing::PatternScreen::create(*screenGroup_, level_, screen_, false);
        // Has to come after the new group and its patterns: the ink is added to that group, and on
        // top of what it already holds.
        clearStrokes();
        levelButtons_->mark(level_);

        // Touches are accepted only when the slide has ended, because until then the paper is
        // still moving under the finger. After Next this is 300 + 200 + 500 = 1000 ms later.
        const auto startDrawing = [this] {
            isAdvancing_ = false;
            view().onTouch = [this](const Touch& touch) { return draw(touch); };
        };
        // Starts with its left edge half a screen beyond the right border.
        screenGroup_->x = 1.5 * W;
        slide_ = screenGroup_->animate(
            {.time = slideInTime, .easing = easing::outCirc, .x = 0, .onComplete = startDrawing});
    }

    void clearStrokes()
    {
        strokes_.remove();
        // Strokes are wiped by replacing the whole ink layer. With hasDrawn_ reset as well, Next
        // does nothing more than click until something new is drawn.
        strokes_ = screenGroup_->add<engine::Ink>(Size{W, H}, strokeWidth, _myColors.azul);
        hasDrawn_ = false;
    }

    bool draw(const Touch& touch)
    {
        if (touch.phase == TouchPhase::began) {
            view().takeFocus();
            // Beginning a stroke does not count as drawing. Only a move that extendStroke accepts
            // sets hasDrawn_, so a mere tap does not open the way to the next screen.
            strokes_->beginStroke(touch.at);
        } else if (touch.phase == TouchPhase::moved && view().hasFocus() &&
                   strokes_->extendStroke(touch.at)) {
            hasDrawn_ = true;
        }
        return true;
    }

    /// Stops the drawing, and whatever step of a screen change is under way.
    void interrupt()
    {
        view().onTouch = nullptr;
        pop_.remove();
        slide_.cancel();
        hasDrawn_ = false;
        isAdvancing_ = false;
    }

    void startLevel(int level)
    {
        // A level may be chosen in the middle of a screen change, whose remaining steps would
        // otherwise act on the new level's screen.
        interrupt();
        app.playSndClickButton();
        level_ = level;
        screen_ = 1;
        changeScreen();
    }

    void next()
    {
        if (isAdvancing_)
            return;
        app.playSndClickButton();
        if (!hasDrawn_)
            return;
        // The order matters: interrupt() clears isAdvancing_, so the flag can only be set after
        // it. From here on further presses of Next are ignored.
        interrupt();
        isAdvancing_ = true;
        pop_ = addImage(view(), ui("godd-passLevels"), center());
        pop_->setScale(0);
        pop_->animate({.time = popTime, .scale = 2, .alpha = 0.5, .onComplete = [this] { advance(); }});
    }

    void advance()
    {
        pop_.remove();
        // Level 1, screen 10 leads to level 2, screen 1, with the level-up overlay told 2. Level
        // 3, screen 10 leads to the prize; isAdvancing_ then stays set until hide() clears it, so
        // Next is dead while the scene leaves.
        if (screen_ < drawing::typeCount) {
            ++screen_;
        } else if (level_ < drawing::levelCount) {
            ++level_;
            screen_ = 1;
            showOverlay(scenes::drawLevelUp, {{"currentLevel", level_}}, 200);
        } else {
            enter(scenes::commonPrize);
            return;
        }
        changeScreen();
    }

    void changeScreen()
    {
        slide_ =
            screenGroup_->animate({.time = slideOutTime, .x = -W, .onComplete = [this] { buildScreen(); }});
    }

    int level_ = 1;
    int screen_ = 1;
    bool hasDrawn_ = false;
    /// From a press of Next until the new screen has arrived.
    bool isAdvancing_ = false;

    /// Keeps the screens beneath the controls.
    Group* paper_ = nullptr;
    LevelButtons* levelButtons_ = nullptr;
    Handle<Group> screenGroup_;
    Handle<engine::Ink> strokes_;
    Handle<Image> pop_;
    Task slide_;
};

} // namespace

void defineDrawingGame(App& app)
{
    app.define<DrawingGame>(scenes::draw);
}

} // namespace app
