#include "player.hpp"

namespace tests {
namespace {

TEST(ParentsPages, AreFilledAnewInAChosenLanguageAndLeadBackToTheHub)
{
    struct Page {
        const char* button;
        const char* english;
        const char* german;
        std::size_t textCount;
    };
    for (const Page page : {Page{"btnInfo", "WHAT IS KIVO ZAVU?", "WAS IST KIVO ZAVU?", 2},
                            {"btnHelp", "HOW DOES KIVO ZAVU WORK?", "WIE FUNKTIONIERT KIVO ZAVU?", 5}}) {
        Player player(scenes::hub, {.language = "eu"});
        player.tap(page.button);
        const Strings english = player.texts();
        EXPECT_EQ(english.at(0), page.english);

        player.tap("btnLanguage");
        player.chooseLanguage("deutsch");
        EXPECT_THAT(player.texts(),
                    AllOf(SizeIs(page.textCount), Contains(page.german), Each(Not(AnyOfArray(english)))));
        player.back();
        EXPECT_EQ(player.scene(), scenes::hub);

        player.tap(page.button);
        player.tap("btnHome");
        EXPECT_EQ(player.scene(), scenes::hub);
    }
}

TEST(ParentsPages, ScrollToJustPastTheLastTextAndKeepThePicturesClearOfEveryLanguage)
{
    const Point picture = Player(scenes::howItWorks).find("3-howitworks").at;
    for (const char* language : {"de", "ru", "tl"}) {
        SCOPED_TRACE(language);
        Player player(scenes::howItWorks, {.language = language});
        const std::string last = player.texts().back();
        EXPECT_EQ(player.find("3-howitworks").at, picture);
        EXPECT_LE(player.find(last).bounds().right(), player.find("3-howitworks").bounds().x);

        player.drag({600, 550}, {500, 10});
        player.wait(1000);
        EXPECT_NEAR(player.find(last).bounds().bottom(), 590 - 50, 1);
        EXPECT_EQ(player.find(last).at.x, 600);
    }
}

} // namespace
} // namespace tests
