/*
 * Runs the main sleep screen, where a picked tune loops, with or without a countdown. The picker,
 * the on/off switch and the timer scene all lead to playTune, which reads the switch, the picked
 * row and the countdown's limit. Those three must therefore be up to date before it is called.
 * Leaving the scene stops the sound first and cancels a started timer once the scene is hidden.
 */
#include "app/utilities/dozzle/countdown.hpp"
#include "app/utilities/dozzle/menuItems.hpp"
#include "app/utilities/dozzle/nightScreen.hpp"
#include "app/utilities/dozzle/picker.hpp"

#include <algorithm>

namespace app::dozzle {
namespace {

constexpr int moreAppsOption = 5;

class SleepAid : public NightScreen {
public:
    using NightScreen::NightScreen;

private:
    void create() override
    {
        addNightSky();
        addControl("btnVoice", center(-400, 0), [this] { enter(voiceScene); });
        addControl("btnTimer", center(400, 240), [this] { enter(timerScene); });
        addSwitch();
        if (app._myData.store() != "samsung")
            addControl("btnMoreZavu", bottomLeft(20, 20), withClick([this] { openGate(moreAppsOption); }));
        addButton(view(), ui("btnHome"), {200, H - 20, anchors::bottom}, [this] { enter(scenes::hub); });
        addPicker();
        addBand(69, 162);
        addVolumeSlider({center(325, 120), anchors::left});
        countdown_ = &view().add<Countdown>(
            TextStyle{.font = app.CHALKBOARD, .size = 80, .color = _myColors.negro, .maxWidth = 240});
        countdown_->place({center(345, 0), anchors::left});
    }

    // The switch is set in both phases, but the "time" parameter is handled only in the second, so
    // that the tune starts once per visit. Without the parameter, the countdown and the sound are
    // left alone.
    void show(Phase phase) override
    {
        if (stage.scenes.previousName() == timerScene)
            onOffSwitch_->setOn(true);
        if (phase == Phase::will)
            return;

        if (const auto time = parameter<int>("time"); time == noCountdown) {
            countdown_->clearLimit();
        } else if (time) {
            // The limit has to be set before playTune, which passes it on as the duration.
            countdown_->startCountdown(*time);
            playTune();
        }
        app._lastScene = scenes::utilitiesMenu;
        app.analytics.logEvent("Screen: Utilities - Sleep Main");
    }

    void hide(Phase phase) override
    {
        if (phase == Phase::will)
            stage.mixer.stopAll();
        else if (countdown_->wasEverStarted())
            countdown_->cancelTimer();
    }

    void addSwitch()
    {
        onOffSwitch_ = &view().add<engine::Checkbox>(Size{112, 55}, sheet["btnPlayHome"], sheet["btnStop"]);
        onOffSwitch_->place({center(276, 147.5), anchors::bottomRight});
        onOffSwitch_->onToggle = [this](bool on) { on ? playTune() : stopTune(); };
    }

    void addPicker()
    {
        constexpr Size size{350, 470};
        constexpr double scrollHeight = 130.0 * menuItems.size();
        constexpr double spaceBelow = 300;

        // The names keep the order of menuItems, so the picker's row index is also the index that
        // playTune looks up.
        std::vector<std::string> names(menuItems.size());
        std::ranges::transform(menuItems, names.begin(), &Tune::name);
        picker_ = &view().add<Picker>(
            names, Picker::Style{.size = size,
                                 .rowHeight = 90,
                                 .firstRow = {180, 135},
                                 .firstOffset = 60,
                                 .lowestOffset = size.height - scrollHeight - spaceBelow,
                                 .font = app.CHALKBOARD,
                                 .fontSize = 35,
                                 .droppedFontSize = 30,
                                 .rowFace = stage.library.image("img/utilities/dozzle/trans.png")});
        picker_->place({center(-180, -80), anchors::topLeft});
        picker_->onPick = [this] { playPicked(); };
    }

    // Picking a tune turns the switch on, because playTune does nothing while it is off. It also
    // drops a countdown that was started, and does so before playTune reads the limit.
    void playPicked()
    {
        onOffSwitch_->setOn(true);
        if (countdown_->wasEverStarted()) {
            countdown_->clearLimit();
            countdown_->cancelTimer();
        }
        playTune();
    }

    void playTune()
    {
        if (!onOffSwitch_->isOn())
            return;
        // Stopping everything first keeps the new tune from sounding over the one before.
        stage.mixer.stopAll();
        stage.mixer.play(menuItems.at(picker_->picked()).file(),
                         {.loops = true, .duration = countdown_->limit()});
    }

    // Besides the sound, the timer has to go, or it would count on for a tune that no longer
    // plays.
    void stopTune()
    {
        stage.mixer.stopAll();
        countdown_->cancelTimer();
    }

    engine::Checkbox* onOffSwitch_ = nullptr;
    Picker* picker_ = nullptr;
    Countdown* countdown_ = nullptr;
};

} // namespace
} // namespace app::dozzle

void app::defineSleepAid(App& app)
{
    app.define<dozzle::SleepAid>(scenes::sleepAid);
}
