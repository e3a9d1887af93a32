/*
 * Delivers push tokens and follows them to the server and back. A token is posted with the device,
 * the store and the current language if there is a connection. The status of the answer then
 * decides what is logged and whether the app goes to the splash scene.
 */
#include "player.hpp"

namespace tests {
namespace {

TEST(PushRegistration, PostsEachTokenInTheServersLayoutWithTheLanguageOfTheMoment)
{
    Player player(scenes::hub, {.store = "amazon", .online = true});
    player.tap("btnLanguage");
    player.chooseLanguage("deutsch");
    // A message that is not a token must not cause a request, so two remain for the two tokens
    // below.
    player.fake.network().deliver({"remote", "no token"});
    player.deliverToken("a\"b\\c");
    player.deliverToken("");

    const auto requests = player.take("http");
    ASSERT_THAT(requests, SizeIs(2));
    // The body is compared as text, so its spaces and line breaks count. The quote and the
    // backslash of the token must arrive escaped.
    EXPECT_EQ(requests[0], (Json{{"method", "POST"},
                                 {"url", "/api/push/register"},
                                 {"body", "json=            { \n"
                                          R"(                "app_id": "example.kivo.redu",
                "reg_id": "a\"b\\c",
                "device_id": "0123456789abcdef0123456789abcdef",
                "platform": "amazon",
                "lang": "de"

            }
        )"}}));
    // An empty token is still posted, with none in its place.
    EXPECT_THAT(requests[1]["body"].get<std::string>(), HasSubstr(R"("reg_id": "none")"));
}

TEST(PushRegistration, LeadsFromAnyScreenToTheSplashOnTheAnswersThatItKnows)
{
    // For 201 and 404 the body of the answer is logged and the scene stays. The other codes lead
    // to the splash, whether they log OK or an error.
    const std::map<int, std::string> lastLines{{0, "error Push"},   {200, "OK"},         {201, "text"},
                                               {400, "error Push"}, {401, "error Push"}, {404, "text"},
                                               {500, "error Push"}, {599, "error Push"}};
    for (const auto& [status, lastLine] : lastLines) {
        SCOPED_TRACE(status);
        Player player(scenes::count, {.online = true});
        player.deliverToken("token");
        player.answer(status, "text");
        EXPECT_EQ(player.logs().back(), lastLine);
        EXPECT_EQ(player.scene(), lastLine == "text" ? scenes::count : scenes::splash);
        player.wait(5000);
        // Five seconds are enough for the splash to give way to the hub.
        EXPECT_EQ(player.scene(), lastLine == "text" ? scenes::count : scenes::hub);
    }
}

TEST(PushRegistration, IsNotMadeWithoutAConnectionAndTheStartCountsOnce)
{
    Player player;
    EXPECT_THAT(player.logs(), Contains("no internet connection"));
    player.forgetEvents();
    player.deliverToken("token");
    EXPECT_THAT(player.take("http"), IsEmpty());
    // The same count as after a plain start, so a token that comes without a connection does not
    // change it.
    EXPECT_EQ(player.saved()["register"]["times"], 4);
}

} // namespace
} // namespace tests
