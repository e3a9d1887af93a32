/*
 * Looks up the action for a parental gate option in a table, runs it and hides the gate. The
 * actions open a web page, a store or a mail, mostly with addresses put together from the `maker`
 * entries of the device's configuration, and two of them also enter a scene.
 */
#include "app/meta/parentalGate/gateOptions.hpp"

#include "app/scenes.hpp"

namespace app {
namespace {

std::string maker(const App& app, const std::string& key)
{
    return app.device.config.text("maker/" + key);
}

void openSocialPage(App& app)
{
    app.stage.scenes.enter(scenes::commonPrize);
    app.device.launcher.openUrl(maker(app, "socialPage"));
}

std::string makersStorePage(const App& app)
{
    if (app._myData.store() == "google")
        return maker(app, "googleStore") + "/store/zavu/developer?id=" + maker(app, "googleDeveloperId");
    if (app._myData.store() == "amazon")
        return "amzn://zavu/android?p=" + maker(app, "amazonPackage") + "&showAll=1";
    // A store name other than the two above ends up here, an empty one included.
    return "samsungapps://SellerDetail/" + maker(app, "samsungSellerId");
}

void openMoreApps(App& app)
{
    app.device.launcher.openUrl(makersStorePage(app));
}

void openTerms(App& app)
{
    app.device.launcher.openUrl(maker(app, "site") + "/termsandconditions_privacypolicy/");
}

void writeFeedback(App& app)
{
    app.device.launcher.openMail({.to = maker(app, "feedbackAddress"),
                                  .subject = "Feedback Zarazuru",
                                  .body = "I can't give Kivo Redu 5 stars because..."});
    // Set and saved once the mail has been requested, without a check that it was sent.
    app._myData.setFlag("rate/never", true);
    app._myData.save();
}

void openChannel(App& app)
{
    app.device.launcher.openUrl(maker(app, "videoSite") + "/channel/" + maker(app, "channelId") + "/feed");
}

void openOwnStorePage(App& app)
{
    if (const auto row = app.purchaseApp.find(app._appName); row != app.purchaseApp.end())
        app.device.launcher.openStore(row->second);
    // Entered under its own name even if the app has no store row.
    app.stage.scenes.enter(app.stage.scenes.currentName());
}

void openVideoPlayersStorePage(App& app)
{
    app.device.launcher.openStore({maker(app, "videoPlayer/iOSAppId"), maker(app, "videoPlayer/pkg")});
}

} // namespace

void runGateOption(App& app, const engine::Parameter& option)
{
    // Option 7 has no row: the scene beneath acts on it while the gate hides.
    static const std::map<engine::Parameter, void (*)(App&)> gateOptions{
        {4, openSocialPage},
        {5, openMoreApps},
        {6, openTerms},
        {9, writeFeedback},
        {"youtube", openChannel},
        {"purchaseApp", openOwnStorePage},
        {"store_lumora", openVideoPlayersStorePage},
    };
    // An option without a row, such as an empty text, has no effect here but to close the gate.
    if (const auto action = gateOptions.find(option); action != gateOptions.end())
        action->second(app);
    // Comes last, so an action that enters a scene does so before the gate is told to hide.
    app.stage.scenes.hideOverlay();
}

} // namespace app
