#pragma once

#include "app/lib/languages.hpp"
#include "app/lib/layout.hpp"
#include "app/lib/myData.hpp"
#include "app/lib/purchaseApp.hpp"
#include "app/lib/toast.hpp"
#include "engine/stage.hpp"

namespace app {

/// What every scene shares. It also owns whatever must outlive a screen.
class App : public engine::Owner, public Layout {
public:
    explicit App(engine::Stage& stage);

    /// The start-up sequence; it ends by asking for the splash.
    void start();
    /// Does nothing while the splash is the current scene, so that a start counts once.
    void enterSplash();

    /// Makes a scene known by its name. Its constructor takes the app and then the arguments.
    template <class SceneClass, class... Arguments>
    void define(const std::string& name, Arguments... arguments)
    {
        stage.scenes.define(
            name, [this, arguments...] { return std::make_unique<SceneClass>(*this, arguments...); });
    }

    /// An entry of a text table, in the current language or the one given, and otherwise in English.
    std::string text(const std::string& table, const std::string& key) const
    {
        return text(table, key, language);
    }
    std::string text(const std::string& table, const std::string& key, const std::string& code) const;
    /// Sets `rtl` from `language`, on iOS only.
    void isRTL();
    void hideKeyboard() { stage.textInput.endEditing(); }

    /// Plays a system sound, unless sounds are switched off.
    void playEffect(const std::string& sound);
    void playSndClickButton() { playEffect("snd/clickButton.mp3"); }
    void playSndResponseCorrect() { playJingle("snd/responseCorrect.mp3"); }
    void playSndResponseWrong() { playJingle("snd/responseWrong.mp3"); }
    void playSndLevelCompleted() { playJingle("snd/levelCompleted.mp3"); }
    void playSndAppCompleted() { playJingle("snd/appCompleted.mp3"); }
    bool soundsEnabled() const { return _myData.isTrue("config/soundsEnabled"); }
    void mute() { _myData.setFlag("config/soundsEnabled", false); }
    void unMute() { _myData.setFlag("config/soundsEnabled", true); }

    engine::Stage& stage;
    device::Device& device;
    device::Analytics& analytics;

    /// The device's language, and the current one.
    const std::string _language;
    std::string language;
    bool rtl = false;

    /// The shared UI sheet.
    const engine::SheetInfo& _sheetInfo;
    const engine::Sheet _imageSheet;

    std::string CHALKBOARD;
    std::string _chalkboard;
    std::string _chalkboardBold;
    std::string _helvetica;
    std::string _helveticaBold;

    MyData _myData;
    const PurchaseApp purchaseApp;
    /// The row of `purchaseApp` whose store page the parental gate opens.
    std::string _appName;

    Toast _toast;
    /// Where the back key leads; the splash's name stands for "out of the app".
    std::string _lastScene;
    /// A dialog overlay is open.
    bool _isOverlay = false;
    bool _pressedOnce = false;

    /// Of two items that meet in the coordination game, the one that is told of it answers, not the other.
    bool isSoundTarget = false;

private:
    void loadAnalytics();
    void loadFonts();
    void enableKeyListener();
    void onBackKey();
    void askToExit();
    void handleLaunchNotification();
    void playJingle(const std::string& sound);
};

} // namespace app
