#include "app/itemsPrizes.hpp"
#include "player.hpp"

namespace tests {
namespace {

TEST(Gallery, MailsThePageLastTappedOnceTheGateIsPassed)
{
    Player player(scenes::hub);
    player.tap("star-meta");
    for (const auto& [abandoned, wanted, pdf] :
         {std::tuple{"christmas", "halloween", "pdf/coloreables/imprimibleHalloween.pdf"},
          {"halloween", "christmas", "pdf/coloreables/imprimibleChristmas.pdf"}}) {
        player.tap("img/coloreables/" + std::string(abandoned) + ".png");
        player.tap("btnClosePrize");
        player.tap("img/coloreables/" + std::string(wanted) + ".png");
        EXPECT_THAT(player.take("mail"), IsEmpty());
        player.passGate();
        EXPECT_THAT(player.take("mail"),
                    ElementsAre(Json{{"to", ""},
                                     {"cc", "hello@kivo.example"},
                                     {"subject", player.app.text("translation/prizeTranslation", "subject")},
                                     {"body", ""},
                                     {"attachment", pdf}}));
        EXPECT_TRUE(exists(player.stage.device.resources / pdf));
    }
}

TEST(Gallery, LeadsBackToTheHubAndLooksTheSameOnASecondVisit)
{
    Player player(scenes::gallery);
    const std::size_t nodeCount = player.look().size();
    player.tap("btnBackRed");
    player.tap("star-meta");
    EXPECT_EQ(player.look().size(), nodeCount);
    player.back();
    EXPECT_EQ(player.scene(), scenes::hub);
}

TEST(Gallery, HasAPlaceAndACertificateForEveryPrize)
{
    const auto places = app::itemsPrizes(app::Layout({1400, 800}));
    EXPECT_EQ(places.size(), 12);
    EXPECT_THAT(places.at("Facebook"), FieldsAre(1400 + 500, 512, "pdf/prize/achievement_face.pdf"));
    EXPECT_THAT(places.at("FCBody"), FieldsAre(3 * 1400 + 500, 232, "pdf/prize/achievement_body.pdf"));
}

} // namespace
} // namespace tests
