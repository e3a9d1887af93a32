#include "player.hpp"

namespace tests {
namespace {

constexpr auto thankYouNote = "sceneOverlayRegisterOK";

const Json signUpDue{{"rate", {{"timesShowPopup", 100000}, {"times", 0}}}};

void typeAddress(Player& player, const std::string& address)
{
    player.tap(player.find("Email:").at + Point{250, 0});
    player.type(address);
}

void comeBackUntilAsked(Player& player)
{
    for (int showing = 0; showing < 3; ++showing)
        player.enter(scenes::hub);
}

TEST(SignUp, PostsTheAddressBeingEditedWithTheRefusalsAndThanksOnAnyScreen)
{
    Player player(scenes::hub, {.config = {{"maker", {{"server", "https://maker.example"}}}}}, signUpDue);
    for (const char* answer : {"Later", "back", "Later"}) {
        ASSERT_EQ(player.overlay(), scenes::signUp);
        typeAddress(player, "forgotten");
        if (answer == std::string("back"))
            player.back();
        else
            player.tap(answer);
        EXPECT_FALSE(player.fake.isKeyboardOpen());
        comeBackUntilAsked(player);
    }
    EXPECT_EQ(player.saved()["register"]["timesUserDenied"], 2);
    EXPECT_THAT(player.take("http"), IsEmpty());

    typeAddress(player, R"("ñ\"@例え.jp)");
    player.tap("Send");
    EXPECT_THAT(player.take("http"),
                ElementsAre(Json{
                    {"method", "POST"},
                    {"url", "https://maker.example/api/users/email"},
                    {"body", R"({"appId":"example.kivo.redu","email":"\"ñ\\\"@例え.jp","times":"2"})"}}));
    EXPECT_EQ(player.saved()["register"]["registered"], true);
    EXPECT_EQ(player.overlay(), "");

    player.enter(scenes::count);
    player.answer(201, "welcome");
    EXPECT_EQ(player.overlay(), thankYouNote);
    EXPECT_THAT(player.logs(), Contains("welcome"));
    player.forgetEvents();
    player.tap("Ok");
    EXPECT_EQ(player.overlay(), "");
    EXPECT_THAT(player.sounds(), IsEmpty());
    comeBackUntilAsked(player);
    EXPECT_EQ(player.overlay(), "");
}

TEST(SignUp, ComesAgainWithoutThanksWhenTheRequestFailsOrIsRefused)
{
    Player player(scenes::hub, {}, signUpDue);
    for (const int status : {0, 199, 300, 404, 500}) {
        SCOPED_TRACE(status);
        ASSERT_EQ(player.overlay(), scenes::signUp);
        player.tap("Send");
        EXPECT_THAT(player.take("http").at(0)["body"].get<std::string>(),
                    HasSubstr(R"("email":"","times":"0")"));
        player.answer(status);
        EXPECT_EQ(player.overlay(), "");
        EXPECT_THAT(player.logs(),
                    Contains(HasSubstr(status == 0 ? "Network error!" : std::to_string(status))));
        EXPECT_EQ(player.saved()["register"]["registered"], false);
        comeBackUntilAsked(player);
    }
}

TEST(SignUp, ClosesTheKeyboardOnATapBesideTheFieldAndKeepsTheText)
{
    Player player(scenes::hub, {}, signUpDue);
    typeAddress(player, "a@b.c");
    EXPECT_TRUE(player.fake.isKeyboardOpen());
    player.tap(Point{50, 400});
    EXPECT_FALSE(player.fake.isKeyboardOpen());
    player.type("unheard");
    EXPECT_TRUE(player.sees("a@b.c"));
}

TEST(SignUp, SpeaksTheDevicesLanguageAndFliesTheRocketOnce)
{
    Player player(scenes::hub, {.language = "es"});
    player.tap("btnLanguage");
    player.chooseLanguage("deutsch");
    for (const auto& [overlay, word] : {std::pair{scenes::signUp, "Enviar"}, {thankYouNote, "¡GRACIAS!"}}) {
        player.showOverlay(overlay);
        EXPECT_THAT(player.texts(), Contains(HasSubstr(word)));
        player.wait(2750);
        EXPECT_NEAR(player.find("cohete").at.x, 600, 3);
        player.wait(5000);
        EXPECT_EQ(player.find("cohete").at.x, 815);
    }
}

} // namespace
} // namespace tests
