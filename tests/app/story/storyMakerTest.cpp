#include "player.hpp"

#include <malloc.h>

namespace tests {
namespace {

constexpr auto stageScene = "story/shake/sceneStory";
constexpr auto resultScene = "story/shake/sceneYourstory";
constexpr auto intro = "story/shake/sceneIntro";
constexpr auto shakeSound = "snd/story/shake/shake.mp3";
const Strings pictureFiles{"protagonistas.png", "amigo.png", "lugar.png", "reto.png", "transporte.png"};

Json withoutIntro()
{
    Json settings = noPrompts;
    settings["story"]["shake"]["introDontShowAgain"] = true;
    return settings;
}

struct Card {
    std::string frame;
    std::string caption;
};

Card cardOf(const Player& player)
{
    const auto nodes = player.look();
    const auto frame = std::ranges::find(nodes, "blue", &Seen::name) - nodes.begin();
    return {nodes.at(frame + 1).name, nodes.at(frame + 2).name};
}

void keepCard(Player& player)
{
    player.tap("btnNext");
    player.wait(1000);
}

void makeStory(Player& player)
{
    for (std::size_t stage = 0; stage < pictureFiles.size(); ++stage)
        keepCard(player);
}

/// The mean colours of a grid of cells in the middle of a picture, whatever size it is shown at.
std::vector<double> coarseColors(Player& player, const std::string& name)
{
    constexpr std::size_t cells = 3;
    constexpr std::size_t samples = 90;
    const Seen picture = player.find(name);
    const auto offset = [](std::size_t sample, double side) {
        return (double(sample) / samples - 0.5) * 0.6 * side;
    };
    const engine::Surface& screen = player.shot();
    std::vector<double> colors(3 * cells * cells);
    for (std::size_t row = 0; row < samples; ++row) {
        const auto pixels = screen.row(int(picture.at.y + offset(row, picture.size.height)));
        for (std::size_t column = 0; column < samples; ++column) {
            const auto pixel = pixels[int(picture.at.x + offset(column, picture.size.width))];
            const std::size_t cell = row * cells / samples * cells + column * cells / samples;
            for (std::size_t channel = 0; channel < 3; ++channel)
                colors[3 * cell + channel] +=
                    ((pixel >> (8 * channel)) & 0xffU) * double(cells * cells) / (samples * samples);
        }
    }
    return colors;
}

TEST(StoryMaker, EndsEachOfTwoStoriesOnItsOwnFiveCards)
{
    Player player(scenes::hub, {}, withoutIntro());
    const std::vector<Point> places{{230, 480}, {600, 480}, {970, 480}, {420, 680}, {780, 680}};
    Strings kept(pictureFiles.size());
    for (int story = 0; story < 2; ++story) {
        player.tap("btnCloudStory");
        player.tap("shake");
        player.wait(1500);
        std::vector<std::vector<double>> looks;
        for (std::string& frame : kept) {
            while (cardOf(player).frame == frame)
                player.shake();
            frame = cardOf(player).frame;
            looks.push_back(coarseColors(player, "blue"));
            keepCard(player);
        }

        ASSERT_EQ(player.scene(), resultScene);
        EXPECT_EQ(player.analytics().back(), "Screen: Talespin - Your Story");
        for (std::size_t stage = 0; stage < kept.size(); ++stage) {
            const Seen picture = player.find(pictureFiles[stage]);
            EXPECT_NEAR((picture.at - places[stage]).length(), 0, 0.01);
            EXPECT_NEAR(picture.size.width, 350, 0.01);
            EXPECT_NEAR(picture.size.height, 200, 0.01);
            EXPECT_THAT(coarseColors(player, picture.name), Pointwise(DoubleNear(10), looks[stage]))
                << kept[stage];
        }
        player.tap("btnHomeDefault");
    }
}

TEST(StoryMaker, DealsEveryCardOfEachStageUnderItsTitle)
{
    const std::vector<std::pair<std::string, engine::Color>> titles{
        {"MAIN CHARACTER", engine::rgb(202, 71, 57)},
        {"PARTNER", engine::rgb(178, 210, 179)},
        {"LOCATION", engine::rgb(144, 95, 159)},
        {"CHALLENGE", engine::rgb(110, 130, 112)},
        {"TRANSPORTATION", engine::rgb(226, 226, 95)}};
    Player player(stageScene, {}, withoutIntro());
    std::map<std::string, std::string> framesByCaption;
    std::vector<double> titleHeights;
    for (const auto& [title, color] : titles) {
        EXPECT_EQ(player.find(title).color, color);
        titleHeights.push_back(player.find(title).size.height);
        for (int shake = 0; shake < 60; ++shake) {
            player.shake();
            framesByCaption[cardOf(player).caption] = cardOf(player).frame;
        }
        keepCard(player);
    }
    EXPECT_THAT(framesByCaption,
                AllOf(SizeIs(35), Contains(Pair("A talking cat", "cat")), Not(Contains(Key("")))));
    const auto grown = DoubleNear(titleHeights[0] * 50 / 40, 2);
    EXPECT_THAT(titleHeights, ElementsAre(_, grown, grown, grown, grown));
}

TEST(StoryMaker, NeverRepeatsACardNorGrowsInAThousandShakes)
{
    Player player(stageScene, {}, withoutIntro());
    const auto memoryAfterShakes = [&](int count) {
        for (int shake = 0; shake < count; ++shake) {
            const std::string before = cardOf(player).frame;
            player.shake();
            player.paint();
            EXPECT_NE(cardOf(player).frame, before);
            player.forgetEvents();
        }
        return mallinfo2().uordblks + mallinfo2().hblkhd;
    };
    const auto warmedUp = memoryAfterShakes(100);
    EXPECT_LT(memoryAfterShakes(1000), warmedUp + 50'000);
}

TEST(StoryMaker, VibratesAtEveryShakeOrTouchEndingOnTheCardButSoundsOnlyIfAllowed)
{
    Player player(stageScene, {}, withoutIntro());
    const std::string first = cardOf(player).frame;
    player.drag({100, 400}, player.find("blue").at);
    EXPECT_NE(cardOf(player).frame, first);
    player.shake();
    player.tap(Point{100, 400});
    EXPECT_THAT(player.sounds(), ElementsAre(shakeSound, shakeSound));
    EXPECT_THAT(player.take("vibrate"), SizeIs(2));

    player.app.mute();
    player.shake();
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_THAT(player.take("vibrate"), SizeIs(1));

    player.back();
    player.shake();
    EXPECT_EQ(player.scene(), scenes::hub);
    EXPECT_THAT(player.take("vibrate"), IsEmpty());
    EXPECT_TRUE(player.stage.shakeListeners.isEmpty());
}

TEST(StoryMaker, IgnoresNextForASecondEvenIfAShakeReplacesTheSlidingCard)
{
    Player player(stageScene, {}, withoutIntro());
    player.tap("btnNext");
    player.wait(500);
    EXPECT_NEAR(player.find("blue").at.x, 1200, 25);
    player.shake();
    EXPECT_EQ(player.find("blue").at, (Point{600, 550}));
    player.wait(400);
    player.tap("btnNext");
    EXPECT_TRUE(player.sees("PARTNER"));
    EXPECT_FALSE(player.stage.device.documents.exists("amigo.png"));

    player.wait(50);
    player.tap("btnNext");
    EXPECT_TRUE(player.sees("LOCATION"));
}

TEST(StoryMaker, KeepsTheCardAtDoubleResolutionOnADenseScreen)
{
    Player player(stageScene, {.width = 2048, .height = 1536}, withoutIntro());
    keepCard(player);
    const auto picture = engine::Surface::load(player.stage.device.documents.pathOf("protagonistas.png"));
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture.size().width, 2 * 671, 8);
    EXPECT_NEAR(picture.size().height, 2 * 371, 8);
}

TEST(StoryMaker, ShowsNoEarlierCardInPlaceOfOneThatCouldNotBeWritten)
{
    Player player(stageScene, {}, withoutIntro());
    makeStory(player);
    const auto obstacle = player.stage.device.documents.pathOf("lugar.png.new");
    std::filesystem::create_directory(obstacle);
    player.enter(stageScene);
    makeStory(player);
    EXPECT_THAT(player.logs(), Contains(StartsWith("Cannot write lugar.png")));
    for (const auto& file : pictureFiles)
        EXPECT_EQ(player.sees(file), file != "lugar.png") << file;

    std::filesystem::remove(obstacle);
    player.enter(stageScene);
    makeStory(player);
    EXPECT_TRUE(player.sees("lugar.png"));
}

TEST(StoryMaker, LeavesThePlaceOfAMissingOrBrokenPictureEmpty)
{
    Player player(stageScene, {}, withoutIntro());
    makeStory(player);
    player.stage.device.documents.remove("amigo.png");
    std::filesystem::resize_file(player.stage.device.documents.pathOf("reto.png"), 500);
    player.forgetEvents();
    player.enter(resultScene);
    EXPECT_THAT(player.logs(), ElementsAre("Cannot show amigo.png", "Cannot show reto.png"));
    for (const auto& file : pictureFiles)
        EXPECT_EQ(player.sees(file), file != "amigo.png" && file != "reto.png") << file;
}

TEST(StoryMaker, StartsOverInANewLanguageButKeepsAFinishedStory)
{
    Player player(stageScene, {}, withoutIntro());
    keepCard(player);
    player.tap("btnLanguage");
    player.chooseLanguage("deutsch");
    EXPECT_TRUE(player.sees("HAUPTFIGUR"));

    makeStory(player);
    EXPECT_TRUE(player.sees("DEINE GESCHICHTE"));
    const auto firstCard = coarseColors(player, pictureFiles[0]);
    player.tap("btnLanguage");
    player.chooseLanguage("euskara");
    EXPECT_THAT(player.texts(),
                ElementsAre("Your imagination will never have limits", "YOUR STORY", "YOUR STORY"));
    EXPECT_EQ(coarseColors(player, pictureFiles[0]), firstCard);
    player.back();
    EXPECT_EQ(player.scene(), scenes::storyMenu);
}

TEST(StoryMaker, OffersMoreAppsThroughTheGateExceptInOneStore)
{
    for (const char* scene : {stageScene, resultScene}) {
        Player player(scene, {}, withoutIntro());
        player.tap("btnMoreZavu");
        EXPECT_THAT(player.take("url"), IsEmpty());
        player.passGate();
        EXPECT_THAT(player.take("url"), SizeIs(1));
        EXPECT_FALSE(Player(scene, {.store = "samsung"}, withoutIntro()).sees("btnMoreZavu"));
    }
}

TEST(StoryMaker, PlacesThePhraseByTheKindOfDevice)
{
    const Json phone{{"model", "iPhone"}};
    const std::vector<std::pair<Options, double>> cases{
        {{}, -180},
        {{.width = 2048, .height = 1536, .platform = "iOS"}, -210},
        {{.width = 1440, .height = 960, .platform = "iOS", .config = phone}, -210},
        {{.width = 1920, .height = 1080, .platform = "iOS", .config = phone}, -180}};
    for (const auto& [options, dy] : cases) {
        const Player player(stageScene, options, withoutIntro());
        EXPECT_NEAR(player.find("Your imagination will never have limits").at.y, player.app._centerY + dy,
                    0.01);
    }
}

TEST(StoryIntro, StopsTouchesButNotShakesAndReturnsUntilItIsTickedOff)
{
    const Installation installation;
    {
        Player player(stageScene, installation.with());
        EXPECT_THAT(player.analytics(),
                    UnorderedElementsAre("Screen: Talespin - Story", "Screen: Talespin - Intro"));
        const std::string first = cardOf(player).frame;
        player.tap("blue");
        EXPECT_EQ(cardOf(player).frame, first);
        player.shake();
        EXPECT_NE(cardOf(player).frame, first);
        player.back();
        EXPECT_EQ(player.scene(), scenes::hub);

        player.enter(stageScene);
        ASSERT_EQ(player.overlay(), intro);
        player.tap("checkbox");
        player.tap("Close");
        player.wait(300);
        EXPECT_EQ(player.overlay(), "");
    }
    EXPECT_EQ(Player(stageScene, installation.with()).overlay(), "");
}

/// Each piece of each hint (its cloud, text and arrow), by its hint's text, and where it stands from what
/// the hint names.
std::vector<std::pair<std::string, Point>> hintOffsets(const Player& player)
{
    const std::vector<std::pair<std::string, std::string>> hints{{"Click or shake", "blue"},
                                                                 {"Continue", "btnNext"},
                                                                 {"More Redu", "btnMoreZavu"},
                                                                 {"Languages", "btnLanguage"}};
    const auto nodes = player.look();
    std::vector<std::pair<std::string, Point>> offsets;
    for (const auto& [text, named] : hints) {
        const auto label = std::ranges::find(nodes, text, &Seen::name) - nodes.begin();
        for (const auto piece : {label - 1, label, label + 1})
            offsets.emplace_back(text + ": " + nodes.at(piece).name,
                                 nodes.at(piece).at - player.find(named).at);
    }
    return offsets;
}

class StoryIntroOnScreen : public TestWithParam<std::pair<int, int>> {};

TEST_P(StoryIntroOnScreen, KeepsEachHintWhereItIsFromWhatItNamesOnTheDesignedScreen)
{
    static const auto designed = hintOffsets(Player(stageScene));
    const auto [width, height] = GetParam();
    EXPECT_EQ(hintOffsets(Player(stageScene, {.width = width, .height = height})), designed);
}

INSTANTIATE_TEST_SUITE_P(Sized, StoryIntroOnScreen,
                         Values(std::pair{1920, 1080}, std::pair{2560, 1080}, std::pair{2048, 1536},
                                std::pair{1024, 768}, std::pair{1280, 800}),
                         [](const auto& test) {
                             return std::to_string(test.param.first) + "x" +
                                    std::to_string(test.param.second);
                         });

TEST(StoryMenu, KeepsItsOneTileInPlaceAndOpensItUnlessTheTouchMovesVertically)
{
    Player player(scenes::storyMenu);
    player.tap("btnLanguage");
    player.back();
    ASSERT_EQ(player.scene(), scenes::storyMenu);
    player.drag({800, 450}, {400, 460});
    player.wait(100);
    EXPECT_THAT(player.findAll("shake"), ElementsAre(Field(&Seen::at, Point{600, 450})));
    EXPECT_THAT(player.texts(), ElementsAre("Talespin"));

    player.drag({800, 450}, {400, 452});
    EXPECT_EQ(player.scene(), scenes::storySplash);
}

TEST(StorySplash, RaisesTheBookAtEveryVisitAndLeadsOnUnlessItIsLeft)
{
    Player player(scenes::hub);
    for (const bool leaves : {true, false}) {
        player.enter(scenes::storyMenu);
        player.tap("shake");
        player.forgetEvents();
        player.wait(250 - engine::Clock::stepTime);
        EXPECT_NEAR(player.find("book").size.width, 255, 0.01);
        EXPECT_NEAR(player.find("book").at.y, 530 + 497.0 / 8, 0.01);
        player.wait(1200);
        EXPECT_EQ(player.find("book").at, (Point{600, 260}));
        if (leaves)
            player.back();
        player.wait(100);
        EXPECT_EQ(player.scene(), leaves ? scenes::hub : stageScene);
        EXPECT_THAT(player.analytics(), Contains("Screen: Talespin - Splash").Times(1));
    }
}

TEST(StoryLanguagePicker, ReturnsInTheChosenLanguageWithoutTheSplashEverLoaded)
{
    Player player(stageScene, {.platform = "iOS", .language = "fa"}, withoutIntro());
    const std::vector<std::pair<std::string, std::string>> choices{
        {"btnBack", "fa"}, {"english", "en"}, {"french", "fr"},   {"portugues", "pt"},
        {"español", "es"}, {"catala", "ca"},  {"italiano", "it"}, {"deutsch", "de"}};
    for (const auto& [tile, code] : choices) {
        player.enter("story/shake/sceneLang");
        EXPECT_EQ(player.analytics().back(), "Screen_sceneLang");
        EXPECT_THAT(player.texts(), ElementsAre("Your imagination will never have limits"));
        player.tap(tile);
        EXPECT_EQ(player.scene(), stageScene);
        EXPECT_EQ(player.app.language, code);
    }
    EXPECT_TRUE(player.sees("HAUPTFIGUR"));
    EXPECT_TRUE(player.app.rtl);
}

} // namespace
} // namespace tests
