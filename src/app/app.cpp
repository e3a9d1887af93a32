/*
 * Builds the object that the scenes share, runs the start-up sequence and looks up translated
 * texts. The constructor defines the scenes but enters none; start() does the rest and finishes at
 * the splash. The current language drives both the text lookup and the writing direction, so code
 * that changes it must call isRTL() again.
 */
#include "app/app.hpp"

#include "app/lib/advertising.hpp"
#include "app/lib/helpers.hpp"
#include "app/lib/myNotifications.hpp"
#include "app/scenes.hpp"

#include <nlohmann/json.hpp>

namespace app {

App::App(engine::Stage& stage)
    : Layout(stage.contentSize),
      stage(stage),
      device(stage.device),
      analytics(device.analytics),
      _language(device.info.language),
      language(_language),
      _sheetInfo(stage.library.sheetInfo("main_tp")),
      _imageSheet(stage.library.sheet("main_tp", "img/tp_main.png")),
      _myData(device),
      purchaseApp(loadPurchaseApp(device.config)),
      _toast(*this)
{
    // Comes last because the scene makers capture this app, whose members are all in place by now.
    defineScenes(*this);
}

void App::start()
{
    device.log.write("language::::" + language);
    isRTL();
    reportInstall(device);
    loadAnalytics();
    loadFonts();
    if (device.info.isAndroid())
        enableKeyListener();
    handleLaunchNotification();
    const auto onConnected = [this] {
        registerForNotifications(*this);
        device.log.write("in cbnot");
    };
    checkInternet(*this, onConnected, "splash");
    enterSplash();
}

void App::enterSplash()
{
    if (stage.scenes.currentName() != scenes::splash)
        stage.scenes.enter(scenes::splash);
}

std::string App::text(const std::string& table, const std::string& key, const std::string& code) const
{
    // A key that the table lacks returns early. Otherwise the code is used if the key has an entry
    // for it, and "en" if not: a key with only "en" and "de" gives its English text for "fr".
    const auto& texts = stage.library.module(table);
    if (!texts.contains(key))
        return "";
    const auto& entries = texts[key];
    return entries.value(entries.contains(code) ? code : "en", "");
}

void App::isRTL()
{
    // Also clears the flag when the new language has no right-to-left row. On other platforms it
    // keeps its value.
    if (device.info.platform == "iOS")
        rtl = std::ranges::any_of(languages,
                                  [this](const Language& row) { return row.rtl && row.code == language; });
}

void App::handleLaunchNotification()
{
    const auto& notification = device.config.at("launchNotification");
    printTable(device.log, notification);
    const auto field = [this](const std::string& key) {
        return device.config.text("launchNotification/" + key);
    };
    // The two platforms carry the same request in different fields: Android in the custom type and
    // store, iOS in the sound and action. Each also needs a target that is not empty before the
    // store is opened.
    if (device.info.isAndroid() && field("custom/type") == "store" && !field("custom/store").empty())
        device.launcher.openStore({.pkg = field("custom/store")});
    if (device.info.platform == "iOS" && field("sound") == "store" && !field("action").empty())
        device.launcher.openStore({.iOSAppId = field("action")});
}

} // namespace app
