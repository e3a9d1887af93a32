/*
 * Drags puzzle pieces through three levels and checks where they snap, where they stay and what
 * leaving the scene cuts short. carry keeps the finger down, put lifts it, and both take a piece
 * by its current middle, so they work from any resting place. The first two levels are solved by
 * put alone. The jigsaw of level 3 is a scene of its own with a changing deal, so its pieces are
 * taken from the top of the pile and led through a point clear of the slots. The last test uses a
 * bench scene with slots of its own.
 */
#include "player.hpp"

namespace tests {
namespace {

/// Each piece with its slot, on a screen of 1200 by 800.
using Slots = std::map<std::string, Point>;

// Middles of the slots. A piece that has snapped is compared with these exactly.
const Slots level1{{"pieza-1", {455, 243}}, {"pieza-2", {700, 222}}, {"pieza-3", {470, 497}}};
const Slots level2{{"pieza-4", {375, 368}}, {"pieza-5", {123, 226}}, {"pieza-6", {622, 661}},
                   {"pieza-7", {99, 615}},  {"pieza-8", {718, 633}}, {"pieza-9", {370, 176}},
                   {"pieza-10", {210, 493}}};
const Slots level3{{"p1", {153, 240}}, {"p2", {430, 218}}, {"p3", {705, 240}},
                   {"p4", {193, 402}}, {"p5", {427, 402}}, {"p6", {661, 402}},
                   {"p7", {153, 561}}, {"p8", {423, 583}}, {"p9", {700, 561}}};
// To the right of the slots in all three tables, so a piece brought here has left its own.
constexpr Point clearOfSlots{1100, 400};

/// Takes a piece by its middle through the given points, and stops before the finger lifts.
void carry(Player& player, const std::string& piece, const std::vector<Point>& way)
{
    // Held by its middle, a piece follows the finger without an offset and is dropped exactly at
    // the last point.
    player.down(player.find(piece).at);
    for (const Point point : way)
        player.move(point);
}

void put(Player& player, const std::string& piece, Point at)
{
    carry(player, piece, {at});
    player.up(at);
}

void solveInsets(Player& player, const Slots& slots)
{
    // The pieces need time to come to rest before they can be picked up where they are found.
    player.wait(1000);
    for (const auto& [piece, slot] : slots)
        put(player, piece, slot + Point{9, -9});
}

/// The jigsaw's pieces that are not in place, topmost first: the first is sure to get a touch.
Strings loosePieces(const Player& player)
{
    Strings pieces;
    // look() lists the lower pieces first, and inserting at the front turns that round. A piece
    // still gliding counts as loose.
    for (const Seen& seen : player.look())
        if (level3.contains(seen.name) && seen.at != level3.at(seen.name))
            pieces.insert(pieces.begin(), seen.name);
    return pieces;
}

void snapJigsawPiece(Player& player, const std::string& piece)
{
    const Point near = level3.at(piece) + Point{9, -9};
    // A piece dealt over its own slot must leave it before it can snap, hence the detour. The
    // repeated point gives one more move while the piece is already over the slot.
    carry(player, piece, {clearOfSlots, near, near});
    player.up(near);
}

Slots placesOf(const Player& player, const Slots& level)
{
    Slots places;
    for (const auto& [piece, slot] : level)
        places[piece] = player.find(piece).at;
    return places;
}

// Needs an exact match and gives an empty name if no piece lies there.
std::string pieceAt(const Player& player, Point place)
{
    for (const auto& [piece, at] : placesOf(player, level3))
        if (at == place)
            return piece;
    return "";
}

TEST(Puzzle, LeadsFromLevel1ToItsMedal)
{
    Player player(scenes::gamesMenu);
    player.openTile("puzzle");
    for (const auto& [slots, star] : {std::pair{level1, "star-level2"}, {level2, "star-level3"}}) {
        solveInsets(player, slots);
        EXPECT_EQ(player.overlay(), scenes::puzzleLevelUp);
        // The star must still be missing after 300 milliseconds and be there after 400.
        player.wait(300);
        EXPECT_EQ(placesOf(player, slots), slots);
        EXPECT_FALSE(player.sees(star));
        player.wait(100);
        EXPECT_TRUE(player.sees(star));
        EXPECT_EQ(player.sounds().back(), "snd/levelCompleted.mp3");
        // Lets the level-up pass; solveInsets then waits for the new pieces to settle.
        player.wait(3000);
    }
    EXPECT_THAT(player.analytics(), ElementsAre("Screen: Redu", "Screen: Puzzle App"));

    // The list is made once, before the first snap, so its order is that of the deal.
    for (const auto& piece : loosePieces(player))
        snapJigsawPiece(player, piece);
    player.wait(1000);
    EXPECT_TRUE(player.sees("owlPricePuzzle"));
    EXPECT_EQ(player.saved()["prizes"]["Puzzle"], true);
    EXPECT_THAT(player.analytics(), SizeIs(1)); // Though several glides ended with all nine placed.

    player.tap("btnClosePrize");
    // Closing the medal deals the jigsaw anew, with no piece in place.
    EXPECT_THAT(loosePieces(player), SizeIs(9));
}

TEST(Puzzle, PiecesComeApartAndRestWhereAFingerReachesThem)
{
    for (const Options& screen :
         {Options{}, {.width = 1024, .height = 768}, {.width = 2400, .height = 1080}}) {
        Player player(scenes::puzzle, screen);
        for (const auto& [button, level] :
             {std::pair{"btnLevel1Default", level1}, {"btnLevel2Default", level2}}) {
            player.tap(button);
            player.wait(10000);
            const Slots atRest = placesOf(player, level);
            // A further five seconds show that the pieces have really stopped and are not just
            // slow.
            player.wait(5000);
            EXPECT_EQ(placesOf(player, level), atRest);

            for (const auto& [piece, slot] : level) {
                // Shrunk by a unit on each side, so that pieces which merely touch do not count as
                // lying on one another.
                const engine::Rect bounds = player.find(piece).bounds().grown(-1);
                EXPECT_TRUE(engine::Rect::of(player.stage.contentSize).contains(bounds)) << piece;
                for (const Seen& other : player.look())
                    EXPECT_TRUE(other.kind != "frame" || other.name == piece ||
                                other.bounds().intersected(bounds).isEmpty())
                        << piece << " lies on " << other.name;
            }
        }
    }
}

TEST(Puzzle, APieceStaysWhereItIsDroppedUnlessThatIsItsOwnSlot)
{
    Player player(scenes::puzzle);
    player.wait(1000);
    const Point untouched = player.find("pieza-3").at;
    // Open board, another piece's slot, and just above a resting piece, which must not be pushed
    // aside.
    for (const Point wrong : {Point{200, 300}, level1.at("pieza-2"), untouched + Point{0, -170}}) {
        put(player, "pieza-1", wrong);
        player.wait(200);
        EXPECT_LT((player.find("pieza-1").at - wrong).length(), 1);
    }
    EXPECT_LT((player.find("pieza-3").at - untouched).length(), 1);

    // Fifty units off and still caught. Once it is in place, the second drag must not move it.
    put(player, "pieza-2", level1.at("pieza-2") + Point{40, 30});
    player.wait(100);
    put(player, "pieza-2", {200, 300});
    EXPECT_EQ(player.find("pieza-2").at, level1.at("pieza-2"));
}

TEST(Puzzle, ALargePieceSnapsOnlyIfItCameToItsOwnSlotLast)
{
    Player player(scenes::puzzle);
    player.wait(1000);
    // Lies 97 units below the slot of pieza-1's neighbourhood and above that of pieza-3, so the
    // large piece covers both slots at once.
    const Point overTwoSlots{470, 400};
    carry(player, "pieza-3", {level1.at("pieza-3"), overTwoSlots});
    player.up(overTwoSlots);
    player.wait(200);
    EXPECT_NEAR(player.find("pieza-3").at.y, overTwoSlots.y, 1);

    // The same end point reached from above: now the piece meets its own slot after the other one,
    // and so it snaps.
    carry(player, "pieza-3", {{470, 100}, overTwoSlots});
    player.up(overTwoSlots);
    player.wait(200);
    EXPECT_EQ(player.find("pieza-3").at, level1.at("pieza-3"));
}

TEST(Puzzle, APieceOnAWrongSlotDoesNotSnapBecauseAnotherCrossedItsOwn)
{
    for (const auto& [scene, level] : {std::pair{scenes::puzzle, level1}, {scenes::puzzleLevel3, level3}}) {
        Player player(scene);
        player.wait(1000);
        // The jigsaw's deal varies, so the two topmost pieces are used, which nothing covers.
        const Strings pieces = level == level1 ? Strings{"pieza-1", "pieza-2"} : loosePieces(player);
        const std::string& stray = pieces[0];
        const Point wrongSlot = level.at(pieces[1]);
        carry(player, stray, {clearOfSlots, wrongSlot});
        player.up(wrongSlot);
        // Another piece passes over the stray's slot and leaves it again.
        carry(player, pieces[1], {clearOfSlots, level.at(stray), clearOfSlots});
        player.up(clearOfSlots);

        // A nudge of 4 units gives the stray a fresh release. Had the crossing been credited to
        // it, it would fly to its own slot.
        player.drag(wrongSlot, wrongSlot + Point{4, 0}, 2);
        player.wait(1000);
        EXPECT_NEAR(player.find(stray).at.x, wrongSlot.x + 4, 1) << scene;
    }
}

TEST(Puzzle, KeepsItsPiecesAcrossTheLanguageChooserButNotAcrossALevelButton)
{
    Player player(scenes::puzzle);
    player.wait(1000);
    put(player, "pieza-1", level1.at("pieza-1"));
    player.wait(100);
    player.tap("btnLanguage");
    player.back();
    EXPECT_EQ(player.find("pieza-1").at, level1.at("pieza-1"));

    player.tap("btnLevel1Default");
    // Restarting must not leave the old pieces behind under the new ones.
    EXPECT_THAT(player.findAll("pieza-1"), SizeIs(1));
    // Back at the side, well to the right of its slot at 455.
    EXPECT_GT(player.find("pieza-1").at.x, 1000);

    player.tap("btnLevel3Default");
    player.tap("btnLevel2Default");
    solveInsets(player, level2);
    EXPECT_EQ(player.overlay(), scenes::puzzleLevelUp);
}

TEST(Puzzle, LeavingDuringTheLevelUpOrTheLastGlideLeadsNowhereElse)
{
    Player player(scenes::puzzle);
    player.tap("btnLevel2Default");
    solveInsets(player, level2);
    player.wait(1000);
    player.back();
    // Longer than the level-up lasts, so a surviving timer would have led to the next level.
    player.wait(4000);
    EXPECT_EQ(player.scene(), scenes::gamesMenu);

    player.enter(scenes::puzzleLevel3);
    for (const auto& piece : loosePieces(player)) {
        // Each glide is over before the next piece is taken, which leaves only the last one
        // running at the end.
        player.wait(700);
        snapJigsawPiece(player, piece);
    }
    // Just short of the end of the last glide: the scene is left with all pieces dropped but the
    // medal not yet given.
    player.wait(600);
    ASSERT_EQ(player.scene(), scenes::puzzleLevel3);
    player.back();
    player.wait(1000);
    EXPECT_EQ(player.scene(), scenes::gamesMenu);
    EXPECT_EQ(player.saved()["prizes"]["Puzzle"], false);
}

TEST(Jigsaw, IsDealtByTheSecond)
{
    Player player(scenes::puzzleLevel3);
    const Slots first = placesOf(player, level3);
    // Changes the layout, so that finding the first one again proves a new deal. No time has been
    // waited, so it is the deal of the same second.
    put(player, pieceAt(player, {950, 650}), clearOfSlots);
    player.enter(scenes::puzzleLevel3);
    EXPECT_EQ(placesOf(player, level3), first);

    player.wait(1000);
    player.tap(Point{1170, 30}); // The level 3 button, where no piece can cover it.
    EXPECT_NE(placesOf(player, level3), first);
}

TEST(Jigsaw, APieceDealtOverItsOwnSlotMustLeaveItAndIsThenTakenFromTheFinger)
{
    Player player(scenes::puzzleLevel3);
    const Point start{150, 150};
    // Deals again, one second apart, until p1 starts 90 units above its slot at (153, 240), where
    // it already lies over it.
    for (int deal = 0; deal < 100 && pieceAt(player, start) != "p1"; ++deal) {
        player.wait(1000);
        player.enter(scenes::puzzleLevel3);
    }
    // Small moves that never leave the slot, so the piece must stay with the finger.
    carry(player, "p1", {{151, 160}, {152, 170}});
    player.wait(1000);
    EXPECT_EQ(player.find("p1").at, Point(152, 170));
    // The last entry is the topmost, so a carried piece is raised above the others.
    EXPECT_EQ(player.look().back().name, "p1");

    // Out of the slot and back in. The piece is then taken from the finger, and the last move no
    // longer carries it along.
    for (const Point point : {Point{150, 50}, start, start, clearOfSlots})
        player.move(point);
    player.wait(700);
    EXPECT_EQ(player.find("p1").at, level3.at("p1"));
}

TEST(Jigsaw, ItsPiecesLeaveNoGapInThePicture)
{
    Player player(scenes::puzzleLevel3, {.width = 1024, .height = 768});
    // At 4 to 3 the content is 1200 by 900 units. The extra 100 in height are shared between top
    // and bottom, which moves the slots down by 50.
    const Point shift{0, 50};
    const Strings pieces = loosePieces(player);
    for (const auto& piece : pieces) {
        if (piece != pieces.front())
            player.wait(700);
        const Point slot = level3.at(piece) + shift;
        // The last piece is put exactly on its slot, because the screen is read straight
        // afterwards and a glide would leave a gap.
        const Point near = piece == pieces.back() ? slot : slot + Point{9, 9};
        carry(player, piece, {clearOfSlots, near, near});
        player.up(near);
    }

    const engine::Surface& screen = player.shot();
    int darkPixels = 0;
    // In pixels, at about 0.853 to the unit: the scan runs from about (16, 177) to (837, 723) in
    // units. A pixel is dark if both red and green are low; blue is not looked at.
    for (int y = 151; y < 617; ++y)
        for (int x = 14; x < 714; ++x)
            darkPixels += (screen.row(y)[x] >> 8 & 0xffU) < 0x30 && (screen.row(y)[x] >> 16 & 0xffU) < 0x30;
    EXPECT_EQ(darkPixels, 0);
}

TEST(PuzzleBench, SendsAPieceHomeFromAWrongSlotAndLocksItInItsOwn)
{
    Player player("zavu/puzzle/scenePuzzle_test");
    const Point home{1115, 575};
    const Point ownSlot{625, 625};
    const auto dragLastPiece = [&](const std::vector<Point>& way) {
        // The piece under test is the topmost one, so it is last in the list.
        player.down(player.look().back().at);
        for (const Point point : way)
            player.move(point);
        player.up(way.back());
        player.wait(100);
        return player.look().back().at;
    };
    EXPECT_EQ(dragLastPiece({{900, 100}}), home); // The backdrop is a slot too.
    EXPECT_EQ(dragLastPiece({{375, 375}}), home);
    // Ends where the first drag did, but comes by way of a wrong slot, and this time it stays
    // there.
    EXPECT_EQ(dragLastPiece({{375, 375}, {900, 100}}), Point(900, 100));
    // Released 15 units right of and 65 below its slot, and still drawn in; the next drag can no
    // longer move it.
    EXPECT_EQ(dragLastPiece({{640, 690}}), ownSlot);
    EXPECT_EQ(dragLastPiece({{900, 100}}), ownSlot);
}

} // namespace
} // namespace tests
