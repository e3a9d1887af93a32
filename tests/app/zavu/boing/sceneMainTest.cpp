/*
 * Plays the game of bouncing items through its menu, level buttons and touches, and checks the
 * items' positions, names, lights and sounds. Game enters a set and level, then finds items by the
 * set's name at the start of their node names. A new item flies off at a fixed velocity, a tap on
 * free ground adds one, and a held item follows the finger until it is let go. Positions are exact
 * to the frame, so the tests count the step that a tap or release itself takes. Sounds are
 * collected until they are read or forgotten, which is why many checks call forgetEvents() first.
 */
#include "player.hpp"

#include <cmath>

namespace tests {
namespace {

// Units per second, about 361.7: an item starts with 202 to the right and 300 upwards.
const double speed = std::hypot(202, 300);

std::string sound(const std::string& name)
{
    return "snd/zavu/boing/" + name + ".mp3";
}

// A lit item shows under a name of its own, so no colour or picture has to be compared.
bool isLit(const Seen& item)
{
    return item.name.ends_with("-on");
}

MATCHER_P(IsNear, point, "")
{
    return (arg - point).length() < 0.5;
}

/// Stops as the fade into the game ends.
class Game : public Player {
public:
    // Entering the menu starts level 1, whose own button then changes nothing; the button of a
    // higher level starts the game again with one item.
    explicit Game(std::string itemType = "animals", int level = 1, const Options& options = {},
                  const Json& settings = noPrompts)
        : Player(scenes::boingMenu, options, settings), set(std::move(itemType))
    {
        tap("menu-" + set);
        wait(500);
        tap("btnLevel" + std::to_string(level) + "Default");
    }

    std::vector<Seen> named(const std::string& prefix) const
    {
        auto nodes = look();
        std::erase_if(nodes, [&](const Seen& seen) { return !seen.name.starts_with(prefix); });
        return nodes;
    }
    std::vector<Seen> items() const { return named(set); }
    // The latest item is the last in node order. There must be at least one, since back() on an
    // empty list is undefined.
    Seen newest() const { return items().back(); }
    // The one character after the set's name: "animals3-on" gives "3", so lit and unlit forms of
    // an item compare equal.
    std::string idOf(const Seen& item) const { return item.name.substr(set.size(), 1); }

    /// Takes hold of the newest item and carries it to a point, without letting go.
    void carryTo(Point to)
    {
        // Goes in steps of 50 because an item stays behind when the finger jumps off it. From 120
        // away the distances are 120, 70 and 20, then the last move covers the rest. The loop
        // measures from the item, so it ends only if the item follows the finger.
        down(newest().at);
        while ((to - newest().at).length() > 50)
            move(newest().at + (to - newest().at) * (50 / (to - newest().at).length()));
        move(to);
    }

    void tapBackground()
    {
        // Takes the first of three places that no item covers. The margin of 9 keeps the tap off
        // an item that is just beside it.
        for (const Point at : {Point{200, 550}, Point{600, 550}, Point{1000, 550}})
            if (std::ranges::none_of(items(),
                                     [&](const Seen& i) { return i.bounds().grown(9).contains(at); }))
                return tap(at);
        FAIL() << "the items cover every place";
    }

    void expectAllFlyingInTheBox()
    {
        // A frame with a contact is shorter or longer than the rest, so one frame in several must fit.
        std::vector<bool> keptSpeed(items().size());
        for (int frame = 0; frame < 10; ++frame) {
            const auto before = items();
            wait(engine::Clock::stepTime);
            for (std::size_t i = 0; i < before.size(); ++i) {
                EXPECT_TRUE(engine::Rect::of(stage.contentSize).grown(20).contains(before[i].bounds()));
                // Turns the way of one frame into a speed per second: about 6.03 units * 60 =
                // 361.7. Items are matched by index, so none may be added or removed in these ten
                // frames.
                if (std::abs((items()[i].at - before[i].at).length() * 60 - speed) < 1)
                    keptSpeed[i] = true;
            }
        }
        EXPECT_THAT(keptSpeed, Each(true));
    }

    const std::string set;
};

TEST(CoordinationGame, IsReachedThroughItsMenuAndStartsAfreshEveryTime)
{
    Player player(scenes::gamesMenu);
    player.openTile("boing");
    for (const std::string set : {"transports", "animals"}) {
        player.forgetEvents();
        player.tap("menu-" + set);
        EXPECT_THAT(player.sounds(), ElementsAre("snd/clickButton.mp3", HasSubstr(set + "-")));
        player.wait(500);
        // The owl stands at level 1 again, though the round before had moved on to level 2 and
        // switched the sound off.
        EXPECT_EQ(player.find("owlLevel").at, Point(924, 110));
        player.tap("btnLevel2Default");
        player.tap("sound-on");
        EXPECT_TRUE(player.sees("sound-off"));
        set == "animals" ? player.back() : player.tap("btnBackRed");
        EXPECT_EQ(player.scene(), scenes::boingMenu);
    }
    player.back();
    EXPECT_EQ(player.scene(), scenes::gamesMenu);
}

TEST(CoordinationGame, ATapReplacesTheOldestItemWithADifferentOne)
{
    // Levels 1 and 2 hold one item and level 3 holds two. On level 3 the first tap only adds an
    // item; from the second on, the oldest goes.
    for (const auto& [level, maximum] : {std::pair{1, 1U}, {2, 1U}, {3, 2U}}) {
        Game game("transports", level);
        EXPECT_THAT(game.items(), SizeIs(1));
        for (int tap = 0; tap < 20; ++tap) {
            const auto before = game.items();
            game.forgetEvents();
            game.tapBackground();
            ASSERT_THAT(game.items(), SizeIs(maximum));
            // Contains rather than an exact list, because an item may hit something in the same
            // moment.
            EXPECT_THAT(game.sounds(), Contains(sound("transports-" + game.idOf(game.newest()))));
            for (const Seen& old : before)
                EXPECT_NE(game.idOf(game.newest()), game.idOf(old));
            if (maximum == 2) {
                EXPECT_EQ(game.idOf(game.items().front()), game.idOf(before.back()));
            }
        }
    }
}

TEST(CoordinationGame, OnlyAnotherLevelsButtonStartsAgain)
{
    Game game("animals", 3);
    game.tapBackground();
    game.tap("btnLevel3Default");
    EXPECT_THAT(game.items(), SizeIs(2));

    game.tap("btnLevel2Default");
    ASSERT_THAT(game.items(), SizeIs(1));
    // One step after the start at (600, 200): 202 / 60 to the right and 300 / 60 up, about (603.4,
    // 195).
    EXPECT_THAT(game.newest().at, IsNear(Point(600 + 202 / 60.0, 200 - 300 / 60.0)));
    EXPECT_EQ(game.find("owlLevel").at, Point(1034, 110));
}

TEST(CoordinationGame, AHeldItemSingsFacesItsWayAndFliesOffWhenLetGo)
{
    // The two sets are drawn facing different ways, so moving right means a rotation of 90 for one
    // and 0 for the other. Moving down adds 90 to either.
    for (const auto& [set, facingRight] : {std::pair{"animals", 90}, {"transports", 0}}) {
        Game game(set);
        game.carryTo({400, 500});
        EXPECT_THAT(game.fake.looping(),
                    UnorderedElementsAre(sound(set), sound(game.set + "-" + game.idOf(game.newest()))));
        EXPECT_DOUBLE_EQ(game.fake.volumeOf(sound(set)), 0.3);

        game.move({420, 500});
        EXPECT_DOUBLE_EQ(game.newest().rotation, facingRight);
        game.move({420, 520});
        game.wait(1000);
        EXPECT_DOUBLE_EQ(game.newest().rotation, facingRight + 90);
        EXPECT_EQ(game.newest().at, Point(420, 520));
        EXPECT_THAT(game.named("shape"), IsEmpty());

        game.up({420, 520});
        // The release has already used one step, so this completes a second: 420 + 202 = 622 and
        // 520 - 300 = 220.
        game.wait(1000 - engine::Clock::stepTime);
        EXPECT_THAT(game.newest().at, IsNear(Point(622, 220)));
        EXPECT_EQ(game.newest().rotation, 0);
        EXPECT_THAT(game.fake.looping(), IsEmpty());
    }
}

TEST(CoordinationGame, FromLevel2ADragScattersShapesAtEvenPlaces)
{
    Game game("animals", 2);
    game.carryTo({400, 500});
    // Long enough for shapes scattered on the way here to vanish. After that, x = 401 is odd and
    // gives none, while 402 gives one, at most 100 from the finger in each direction.
    game.wait(500);
    game.move({401, 500});
    EXPECT_THAT(game.named("shape"), IsEmpty());

    game.move({402, 500});
    const Seen shape = game.find("shape" + game.idOf(game.newest()));
    EXPECT_TRUE(engine::Rect(302, 400, 201, 201).contains(shape.at));
    // A shape lasts about 500 ms: after 400 the first is still there beside the second, and after
    // another 100 only the second is left.
    game.wait(400);
    game.move({404, 500});
    EXPECT_THAT(game.named("shape"), SizeIs(2));
    game.wait(100);
    EXPECT_THAT(game.named("shape"), SizeIs(1));
    game.up({404, 500});
    EXPECT_THAT(game.named("shape"), IsEmpty());
}

TEST(CoordinationGame, AWallLightsTheItemForAMoment)
{
    Game game;
    // The new item starts here and climbs 300 units a second, so it reaches the top within the 120
    // frames, or two seconds. It drifts about 400 to the right at most, so no side wall comes
    // first.
    game.tap(Point{300, 600});
    game.forgetEvents();
    for (int frame = 0; frame < 120 && !isLit(game.newest()); ++frame)
        game.wait(engine::Clock::stepTime);
    EXPECT_NEAR(game.newest().bounds().y, 0, 7);
    EXPECT_THAT(game.sounds(), ElementsAre(sound("boing")));
    game.wait(150);
    EXPECT_TRUE(isLit(game.newest()));
    game.wait(150);
    EXPECT_FALSE(isLit(game.newest()));
}

TEST(CoordinationGame, ItemsThatMeetBothSoundLightUpAndDimAgain)
{
    Game game("animals", 3);
    game.tapBackground();
    int meetings = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        game.wait(engine::Clock::stepTime);
        // Reads the sounds of a single frame. One in which a wall sounds too does not match and is
        // passed over.
        if (!Value(game.sounds(), UnorderedElementsAre(sound("animals-short-" + game.idOf(game.items()[0])),
                                                       sound("animals-short-" + game.idOf(game.items()[1])))))
            continue;
        EXPECT_THAT(game.items(), Each(Truly(isLit)));
        game.wait(300);
        if (game.sounds().empty()) { // Neither has hit anything else since.
            EXPECT_THAT(game.items(), Each(Not(Truly(isLit))));
            ++meetings;
        }
    }
    // Without this the test would pass even if the items never met.
    EXPECT_GE(meetings, 2);
}

TEST(CoordinationGame, AnItemThatTheFingerSlippedOffStaysHeldAndIsPassedThrough)
{
    Game game("transports", 3);
    game.carryTo({600, 340});
    // Too far in one move for the item to follow, so it stays held at (600, 340). The release on
    // free ground adds a second item there.
    game.move({400, 690});
    game.up({400, 690});
    game.wait(1000 - engine::Clock::stepTime);
    EXPECT_EQ(game.items().front().at, Point(600, 340));
    // 400 + 202 and 690 - 300: the new item has kept its course although it touched the held one,
    // as both lights show.
    EXPECT_THAT(game.newest().at, IsNear(Point(602, 390)));
    EXPECT_THAT(game.items(), Each(Truly(isLit)));
    EXPECT_THAT(game.fake.looping(), SizeIs(2));
}

TEST(CoordinationGame, TheLoopsOfAHeldItemEndWithIt)
{
    for (const std::string way : {"btnLevel2Default", "btnBackRed", "sound-on", "img/fillbackground.png"}) {
        Game game;
        game.carryTo({300, 400});
        ASSERT_THAT(game.fake.looping(), SizeIs(2));
        // The finger from carryTo() is still down here, so the item is taken away while it is
        // held.
        game.tap(way);
        EXPECT_THAT(game.fake.looping(), IsEmpty()) << way;
    }
}

TEST(CoordinationGame, IsSilencedByItsSwitchAndByTheSettings)
{
    Json muted = noPrompts;
    muted["config"]["soundsEnabled"] = false;
    for (const bool bySwitch : {true, false}) {
        Game game("animals", 3, {}, bySwitch ? noPrompts : muted);
        if (bySwitch)
            game.tap("sound-on");
        game.forgetEvents();
        game.tapBackground();
        game.wait(10000);
        game.carryTo({600, 400});
        EXPECT_THAT(game.sounds(), IsEmpty());
    }
}

TEST(CoordinationGame, ItemsPutIntoACornerComeOutOfIt)
{
    Game game("transports", 3);
    // The outermost points of the 1200 by 800 area, where an item overlaps two walls at once. The
    // tap then puts a second item into the same corner.
    for (const Point corner : {Point{0, 0}, Point{1199, 0}, Point{0, 799}, Point{1199, 799}}) {
        game.carryTo(corner);
        game.up(corner);
        game.wait(500);
        game.expectAllFlyingInTheBox();
        game.tap(corner);
        game.wait(500);
        game.expectAllFlyingInTheBox();
    }
}

TEST(CoordinationGame, TwoItemsStillFlyAfterTenMinutes)
{
    for (const char* set : {"animals", "transports"}) {
        Game game(set, 3);
        game.tapBackground();
        for (int minute = 0; minute < 10; ++minute) {
            game.wait(60'000);
            ASSERT_THAT(game.items(), SizeIs(2));
            game.expectAllFlyingInTheBox();
        }
    }
}

} // namespace
} // namespace tests
