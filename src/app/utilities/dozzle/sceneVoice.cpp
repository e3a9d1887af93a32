/*
 * Records a voice while the microphone button is held and plays the recording in a loop. The
 * recorder and the player meet only in recordingFile: one is given the name and the documents
 * folder, the other asks that folder for the path. Leaving the scene stops playback as soon as the
 * scene begins to hide.
 */
#include "app/utilities/dozzle/nightScreen.hpp"
#include "engine/recorder.hpp"

namespace app::dozzle {
namespace {

constexpr auto recordingFile = "testfile";

class VoiceRecorder : public NightScreen {
public:
    using NightScreen::NightScreen;

private:
    void create() override
    {
        addNightSky();
        addImage(view(), sheet["btnVoiceBig"], center());
        // Play doesn't resume what was paused here: it stops everything and starts the recording
        // anew.
        addControl("btnPause", center(200, 240), [this] { stage.mixer.pauseAll(); });
        addControl("btnPlay", center(50, 240), [this] { playRecording(); });
        addMicrophoneButton();
        addBackButton([this] { enter(scenes::sleepAid); });
        addVolumeSlider({_centerX + 125, H - 40, anchors::bottom});
        addHeading("Talk to your baby or sing your lullaby");
        addText(view(), "Keep pressed to record",
                {.font = app._helvetica, .size = 30, .color = _myColors.negro, .width = 200, .height = 100},
                {_centerX - 190, H - 40});
    }

    void show(Phase /*phase*/) override { app._lastScene = stage.scenes.previousName(); }

    void hide(Phase phase) override
    {
        if (phase == Phase::will)
            stage.mixer.stopAll();
    }

    void addMicrophoneButton()
    {
        Button& button = addControl("btnMicrophone", {center(-250, 240), anchors::left});
        // Recording starts on the press itself, while the end is taken from the pressed state
        // below.
        button.onPress = [this] { recorder_.start(); };
        // Besides a release, this covers a finger that slides off, a cancelled touch and leaving the scene.
        button.onPressedChanged = [this](bool pressed) {
            if (!pressed)
                stopRecording();
        };
    }

    void stopRecording() { recorder_.stop(); }

    void playRecording()
    {
        // Without this, a second tap on Play would lay another endless loop over the first.
        stage.mixer.stopAll();
        stage.mixer.play(app.device.documents.pathOf(recordingFile), {.loops = true});
    }

    // The initializer uses app, which is ready because the base class is constructed before this
    // member.
    engine::Recorder recorder_{app.device.microphone, app.device.documents, recordingFile};
};

} // namespace
} // namespace app::dozzle

void app::defineVoiceRecorder(App& app)
{
    app.define<dozzle::VoiceRecorder>(dozzle::voiceScene);
}
