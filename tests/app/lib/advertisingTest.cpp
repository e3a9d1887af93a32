/*
 * Starts the app with an advertising configuration and checks the install report: its address on
 * Android and iOS, the number of requests, and what is logged for each kind of answer.
 */
#include "player.hpp"

namespace tests {
namespace {

TEST(InstallTracking, ReportsOnceALaunchWithItsPlatformsEncodedQuery)
{
    // The partner ids hold characters that have a meaning in a query or lie outside ASCII. The é
    // becomes its two UTF-8 bytes, %C3%A9, the space %20 and the equals sign %3D.
    const Json config{
        {"socialIds", {{"Android", "1"}, {"iOS", "2"}}},
        {"attribution",
         {{"address", "http://t.example/"}, {"partnerIds", {{"Android", "a&b"}, {"iOS", "é ="}}}}}};
    const std::string id = "0123456789abcdef0123456789abcdef";
    const std::string android = "http://t.example/example.kivo.redu?pid=a%26b&c=ZaraZuru-Android"
                                "&af_siteid=1&trackid=1&clickid=1&android_id=" +
                                id + "&imei=" + id;
    const std::string iOS =
        "http://t.example/id100000001?pid=%C3%A9%20%3D&af_siteid=1&trackid=1&clickid=1&mac=" + id +
        "&Idfa=" + id + "&sha1_mac=" + id;
    for (const auto& [platform, url, report] :
         {std::tuple{"Android", android, "install report: 1"}, {"iOS", iOS, "install report: 2"}}) {
        Player player(Options{.platform = platform, .config = config});
        player.wait(6000);
        // Exactly one request within six seconds, so the report is not repeated.
        EXPECT_THAT(player.take("http"), ElementsAre(Json{{"method", "GET"}, {"url", url}, {"body", ""}}));
        // The full address appears in the log on Android but not on iOS.
        EXPECT_THAT(player.logs(),
                    AllOf(Contains(report).Times(1), Contains(url).Times(url == android ? 1 : 0)));
    }
}

TEST(InstallTracking, CallsNeitherAFailureNorAnErrorStatusSent)
{
    for (const int status : {0, 200, 302, 400, 503}) {
        Player player(scenes::hub);
        player.answer(status);
        // Status 0 counts as a failure like 400 and 503, while the redirect 302 counts as sent.
        EXPECT_THAT(player.logs(),
                    ElementsAre(status == 200 || status == 302 ? "Tracking sent to supersonic"
                                                               : "Error network tracking supersonic"))
            << status;
    }
}

} // namespace
} // namespace tests
