/*
 * Runs a counting game: a numeral is shown, and the player taps the one of three pictures with
 * that many things. refresh builds a screen from level_ and screen_, and checkCorrect judges the
 * tap. A right answer plays its animation, moves the counters on at once and lets refresh draw the
 * next screen after a delay. Both counters start at 1, so each table lookup subtracts 1.
 */
#include "app/lib/gameControls.hpp"
#include "app/lib/screen.hpp"
#include "app/zavu/count/levels.hpp"

namespace app {
namespace {

constexpr double nextScreenDelay = 1000;
constexpr double shrunkScale = 0.3;

class CountingGame : public Screen {
public:
    using Screen::Screen;

private:
    void create() override
    {
        addBackdrop(view(), _myColors.blanco);
        levelButtons_ = &addLevelButtons(view(), app, [this](int level) { startLevel(level); });
        addCornerButtons(view(), app,
                         {.onBack = [this] { enter(scenes::gamesMenu); },
                          .onLanguage = withClick([this] {
                              app._lastScene = name();
                              enter(scenes::languageChooser);
                          }),
                          .onInformation = withClick([this] {
                              enter(scenes::gameInformation, {{"txtPath", "zavu/count/txtPedagogicalInfo"}});
                          })});
        refresh();
    }

    void show(Phase phase) override
    {
        app._lastScene = scenes::gamesMenu;
        if (phase == Phase::did)
            app.analytics.logEvent("Screen: Count App - Full");
    }

    const counting::Level& currentLevel() const { return counting::levels.at(level_ - 1); }

    void refresh() override
    {
        // If a level button is tapped during the delay after a right answer, the waiting refresh
        // must not rebuild the new screen a second time.
        pendingRefresh_.cancel();
        removeBalls();
        levelButtons_->mark(level_);
        txtNum_.remove();
        txtNum_ = addText(view(), std::to_string(currentLevel().numerals.at(screen_ - 1)),
                          {app.CHALKBOARD, 400, _myColors.lila}, center() + currentLevel().numberPosition);

        // Added in the order 1 to 3, so picture n is balls_[n - 1], which checkCorrect relies on.
        for (int picture = 1; picture <= 3; ++picture)
            balls_.emplace_back(addButton(view(), frameOf(picture), placeOf(picture),
                                          [this, picture] { checkCorrect(picture); }));
    }

    Picture frameOf(int picture) const
    {
        const std::string level = std::to_string(level_);
        const Sheet sheet = loadSheet("zavu/count/sceneLevel" + level + "_tp",
                                      "img/zavu/count/tp_sceneLevel" + level + ".png");
        return sheet[std::to_string(screen_) + "-" + std::to_string(picture)];
    }

    Point placeOf(int picture) const { return center() + currentLevel().ballPositions.at(picture - 1); }

    void removeBalls()
    {
        chosen_.remove();
        for (const auto& ball : balls_)
            ball.remove();
        balls_.clear();
    }

    void startLevel(int level)
    {
        app.playSndClickButton();
        level_ = level;
        screen_ = 1;
        refresh();
    }

    void checkCorrect(int picture)
    {
        if (picture != currentLevel().rightPictures.at(screen_ - 1)) {
            app.playSndResponseWrong();
            dropAndReturn(*balls_.at(picture - 1));
            return;
        }
        // Must come before advance, since it looks up the picture and its place by the current
        // level and screen.
        successAnimation(picture);
        app.playSndResponseCorrect();
        advance();
        pendingRefresh_ = view().after(nextScreenDelay, [this] { refresh(); });
    }

    void successAnimation(int picture)
    {
        // All three buttons go, so no second answer can be given before the next screen.
        removeBalls();
        // A plain image: it grows over the level buttons, and a button would swallow their touches.
        Image& chosen = addImage(view(), frameOf(picture), placeOf(picture));
        chosen_ = chosen;
        // Moving takes 400 ms and vanishing another 400, so the picture is done before refresh
        // removes it at 1000.
        const auto vanish = [&chosen] { chosen.animate({.time = 400, .scale = 2, .alpha = 0}); };
        chosen.animate(
            {.time = 400, .easing = easing::inExpo, .x = _centerX, .y = _centerY, .onComplete = vanish});
    }

    // A wrong ball shrinks, falls and then stands where it was. It stays disabled throughout, so a
    // new tap can't start a second fall and take a halfway height for its home.
    void dropAndReturn(Button& ball)
    {
        ball.enabled = false;
        const auto standAgain = [&ball, y = ball.y] {
            ball.y = y;
            ball.setScale(1);
            ball.enabled = true;
        };
        // Half the shrunken height above H: for a ball 200 high and H at 768, 768 - 200 * 0.3 / 2
        // = 738.
        const auto fall = [&ball, standAgain, floor = H - ball.size().height * shrunkScale / 2] {
            ball.animate({.time = 2000, .easing = easing::outQuad, .y = floor, .onComplete = standAgain});
        };
        ball.animate({.time = 400, .easing = easing::inExpo, .scale = shrunkScale, .onComplete = fall});
    }

    void advance()
    {
        // After screen 10 of level 1 comes screen 1 of level 2, and the overlay is given the new
        // level, 2. After screen 10 of level 3 comes the prize.
        if (screen_ < counting::screensPerLevel) {
            ++screen_;
        } else if (level_ < std::ssize(counting::levels)) {
            ++level_;
            screen_ = 1;
            showOverlay(scenes::countLevelUp, {{"currentLevel", level_}}, 400);
        } else {
            enter(scenes::commonPrize);
        }
    }

    int level_ = 1;
    int screen_ = 1;
    LevelButtons* levelButtons_ = nullptr;
    Handle<Text> txtNum_;
    std::vector<Handle<Button>> balls_;
    Handle<Image> chosen_;
    Task pendingRefresh_;
};

} // namespace

void defineCountingGame(App& app)
{
    app.define<CountingGame>(scenes::count);
}

} // namespace app
