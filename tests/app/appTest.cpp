/*
 * Runs the whole app through a `Player`, which sets up a device, taps, presses back and lets time
 * pass, and then checks what the app shows, plays, saves or asks of the device. The tests cover
 * start-up, the splash scene, the back key, sounds and the shared picture sheet. Each builds its
 * own players, so none depends on what another left behind.
 */
#include "player.hpp"

namespace tests {
namespace {

TEST(StartUp, TheContentAreaHoldsTheLayoutBoxAndTheBackgroundCoversIt)
{
    struct Case {
        int width, height;
        engine::Size content;
    };
    // The content keeps the screen's shape, is at least 1200 by 800, and has its longer side
    // rounded up where needed: 800 * 1920 / 1080 is 1422.2 and becomes 1423. The squarer 1280 by
    // 1024 grows in height instead, to 1200 * 1024 / 1280 = 960.
    for (const auto& [width, height, content] : {Case{2048, 1536, {1200, 900}},
                                                 {1920, 1080, {1423, 800}},
                                                 {960, 640, {1200, 800}},
                                                 {2400, 1080, {1778, 800}},
                                                 {1280, 1024, {1200, 960}}}) {
        const Player player({.width = width, .height = height});
        EXPECT_EQ(player.stage.contentSize, content);
        // The small margin allows for rounding in the computed bounds.
        EXPECT_TRUE(
            player.find("img/fillbackground.png").bounds().grown(0.01).contains(engine::Rect::of(content)));
    }
}

TEST(StartUp, ANotificationMarkedStoreOpensItsPage)
{
    struct Case {
        const char* platform;
        const char* notification;
        Json opened;
    };
    // Android reads `custom`, and iOS reads `sound` and `action`. The last three cases must open
    // nothing: another type, a missing store, and a `custom` that is no object beside fields that
    // count only on iOS.
    for (const auto& [platform, notification, opened] :
         {Case{"Android",
               R"({"custom": {"type": "store", "store": "a.b"}})",
               {{{"iOSAppId", ""}, {"pkg", "a.b"}}}},
          {"iOS", R"({"sound": "store", "action": "12"})", {{{"iOSAppId", "12"}, {"pkg", ""}}}},
          {"Android", R"({"custom": {"type": "normal", "store": "a.b"}})", Json::array()},
          {"Android", R"({"custom": {"type": "store"}})", Json::array()},
          {"Android", R"({"custom": 3, "sound": "store", "action": "12"})", Json::array()}}) {
        Player player({.platform = platform, .config = {{"launchNotification", Json::parse(notification)}}});
        EXPECT_EQ(Json(player.take("store")), opened) << notification;
        EXPECT_EQ(player.scene(), scenes::splash);
    }
}

TEST(Splash, SpeaksTheDevicesLanguageAndLeadsToTheHubOnce)
{
    EXPECT_THAT(Player({.language = "eu"}).texts(), Contains("The teacher on your mobile device"));
    Player player({.language = "es"});
    EXPECT_THAT(player.texts(), AllOf(SizeIs(2), Not(Contains("The teacher on your mobile device"))));

    // Enters the splash scene a second time while it is still showing. A timer left over from the
    // first entry would lead to the hub too early or report "Main" twice, which the long wait
    // below would reveal.
    player.app.enterSplash();
    player.wait(4950);
    EXPECT_EQ(player.scene(), scenes::splash);
    EXPECT_EQ(player.saved()["register"]["times"], 4);
    player.wait(20000);
    EXPECT_THAT(player.analytics(), ElementsAre("Main"));
}

TEST(BackKey, ASecondPressWithinTwoSecondsExitsAndTheHubSparesToastAndWindow)
{
    Player player;
    player.wait(4500);
    player.back();
    player.wait(900);
    EXPECT_EQ(player.scene(), scenes::hub);
    EXPECT_TRUE(player.sees("press again to exit"));
    // Now 2100 ms after the first press, so the toast is gone and the next press counts as a first
    // one again.
    player.wait(1200);
    EXPECT_FALSE(player.sees("press again to exit"));

    player.back();
    // Still inside the two seconds: the press after this wait comes 1900 ms after the last and
    // must exit.
    player.wait(1900);
    EXPECT_THAT(player.take("exit"), IsEmpty());
    player.back();
    EXPECT_THAT(player.take("exit"), SizeIs(1));
}

TEST(BackKey, ClosesADialogBeforeItLeavesTheScreenAndDoesNothingOnIos)
{
    Player player(scenes::count);
    player.showOverlay(scenes::parentalGate);
    player.back();
    // Both names are compared at once: the dialog is gone and the scene beneath it has stayed.
    EXPECT_THAT((Strings{player.scene(), player.overlay()}), ElementsAre(scenes::count, ""));
    player.back();
    EXPECT_EQ(player.scene(), scenes::gamesMenu);

    Player onIos(scenes::count, {.platform = "iOS"});
    onIos.back();
    EXPECT_EQ(onIos.scene(), scenes::count);
}

TEST(Sounds, NonePlaysUnlessTheSettingIsExactlyTrue)
{
    for (const char* platform : {"Android", "iOS"}) {
        // The number 1 is there to show that a value which merely counts as true leaves the sounds
        // off.
        for (const Json& setting : {Json(true), Json(false), Json(1)}) {
            Json settings = noPrompts;
            settings["config"]["soundsEnabled"] = setting;
            Player player(scenes::count, {.platform = platform}, settings);
            player.tap("btnLevel1Default");
            player.tap("1-1");
            // One sound for each of the two taps.
            EXPECT_THAT(player.sounds(), SizeIs(setting == true ? 2 : 0)) << platform << setting;
        }
    }
}

TEST(SharedSheet, KeepsFrameOrderAndDisplaySizesAtBothResolutions)
{
    // Both screens are 4:3 and so share a content size of 1200 by 900. Only the density differs,
    // about 0.85 against 1.71 pixels per unit, and it must not change the button's size in units.
    for (const Options& screen :
         {Options{.width = 1024, .height = 768}, Options{.width = 2048, .height = 1536}}) {
        const Player player(scenes::hub, screen);
        EXPECT_EQ(player.app._sheetInfo.getFrameIndex("btnBack"), 1);
        EXPECT_EQ(player.app._sheetInfo.getFrameIndex("star-finish"), 48);
        // A name that is not in the sheet gives no index instead of a wrong one.
        EXPECT_EQ(player.app._sheetInfo.getFrameIndex("star-level2"), std::nullopt);
        EXPECT_EQ(player.find("btnInfo").size, (engine::Size{85, 103}));
    }
}

} // namespace
} // namespace tests
