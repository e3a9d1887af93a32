/*
 * Shows a prize picture with two lines of text and closes by itself. The countdown of 2000 ms
 * starts once the overlay has appeared, and when it has gone the screen beneath is told to resume
 * its timer.
 */
#include "app/lib/screen.hpp"

namespace app {
namespace {

constexpr double showTime = 2000;

/// No screen shows this overlay.
class PrizeOverlay : public Screen {
public:
    using Screen::Screen;

private:
    void create() override
    {
        addBackground(view(), "img/fillbackgroundyellow.png");
        addImage(view(), "img/prize.png", center()).setScale(0.5);
        const TextStyle style{app._chalkboard, 30, engine::rgb(255, 0, 0)};
        addText(view(), "A beatiful sentence", style, center(0, 230));
        addText(view(), "A longer beatiful sentence ", style, center(0, 280));
    }

    void show(Phase phase) override
    {
        if (phase == Phase::did)
            view().after(showTime, [this] { hideOverlay(); });
    }

    void hide(Phase phase) override
    {
        // Waits for the second phase, so that the timer beneath does not run while the overlay is
        // still closing. There may be no screen beneath.
        if (phase == Phase::did && beneath() != nullptr)
            beneath()->resumeTimer();
    }
};

} // namespace

void defineMemoryPrizeOverlay(App& app)
{
    app.define<PrizeOverlay>("zavu/memory/overlayPrize");
}

} // namespace app
