/*
 * Lets the user choose how long the tune is to play and takes the choice back to the sleep scene.
 * The list's labels are made from durations in the same order, so the picked row indexes that
 * array directly. Both the start button and Back call start, so Back also hands over the picked
 * time.
 */
#include "app/utilities/dozzle/nightScreen.hpp"
#include "app/utilities/dozzle/picker.hpp"

#include <algorithm>

namespace app::dozzle {
namespace {

constexpr int minute = 60;
// In seconds. The first entry starts out picked, so leaving without touching the list sends
// noCountdown.
constexpr std::array durations{noCountdown, 5 * minute,  10 * minute, 15 * minute,
                               20 * minute, 25 * minute, 30 * minute, 35 * minute};

// 300 seconds gives 5'.
std::string labelOf(int seconds)
{
    return seconds == noCountdown ? "No repeat" : std::to_string(seconds / minute) + "'";
}

class SleepTimer : public NightScreen {
public:
    using NightScreen::NightScreen;

private:
    void create() override
    {
        addNightSky();
        addControl("btnStartBig", center(380, 240), [this] { start(); });
        addImage(view(), sheet["btnTimerBig"], {center(-450, 240), anchors::left});
        addBackButton([this] { start(); });
        addList();
        addBand(59, 132);
    }

    void show(Phase /*phase*/) override { app._lastScene = stage.scenes.previousName(); }

    void addList()
    {
        constexpr double rowHeight = 80;
        constexpr double firstOffset = 50;

        std::vector<std::string> labels(durations.size());
        std::ranges::transform(durations, labels.begin(), labelOf);
        list_ = &view().add<Picker>(
            labels, Picker::Style{.size = {400, 530},
                                  .rowHeight = rowHeight,
                                  .firstRow = {200, rowHeight / 2},
                                  .firstOffset = firstOffset,
                                  .lowestOffset = firstOffset - rowHeight * (durations.size() - 1),
                                  .font = app.CHALKBOARD,
                                  .fontSize = 40,
                                  .droppedFontSize = 40,
                                  .dropTime = 400});
        list_->place({center(), anchors::top});
    }

    // The key and the int type must match what the sleep scene asks for with
    // parameter<int>("time").
    void start() { enter(scenes::sleepAid, {{"time", durations.at(list_->picked())}}); }

    Picker* list_ = nullptr;
};

} // namespace
} // namespace app::dozzle

void app::defineSleepTimer(App& app)
{
    app.define<dozzle::SleepTimer>(dozzle::timerScene);
}
