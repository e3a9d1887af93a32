/*
 * Shows the story maker's title picture while a book grows and rises into place, then enters the
 * stage scene. Both the rise and the timer start in create(): the book needs 500 ms and the scene
 * leaves after 1500 ms, so the finished picture rests for about a second.
 */
#include "app/story/shake/storyScreen.hpp"

#include <cmath>

namespace app {
namespace {

constexpr double riseTime = 500;
constexpr double splashTime = 1500;

class StorySplash : public Screen {
public:
    using Screen::Screen;

private:
    void create() override
    {
        const Sheet sheet = loadSheet("story/shake/splash_tp", "story/shake/img/tp_splash.png");
        addBackground(view(), "story/shake/img/bg.png");
        raise(addImage(view(), sheet["book"], top(H)));
        addImage(view(), sheet["logo"], top(_centerY + 100));
        addText(view(), app.text(story::_txt, "splash"), {.size = 40, .color = _myColors.rojo},
                center(0, 300));
        view().after(splashTime, [this] { enter(story::stageScene); });
    }

    void hide(Phase phase) override
    {
        if (phase == Phase::did)
            app.analytics.logEvent("Screen: Talespin - Splash");
    }

    void raise(Image& book)
    {
        // Hides the book until the first step of the tween gives it a size.
        book.setScale(0);
        book.tween({.time = riseTime}, [this, &book](double progress) {
            // The anchor, place and scale move together: at progress 0.5 the anchor is 0.25, the
            // scale 0.5 and y halfway between H and the final place.
            book.anchor.y = progress / 2;
            book.y = std::lerp(H, _centerY - 140, progress);
            book.setScale(progress);
        });
    }
};

} // namespace

void defineStorySplash(App& app)
{
    app.define<StorySplash>(scenes::storySplash);
}

} // namespace app
