/*
 * Runs level 3 as a scene that lives for one visit. create lays the faint guide, the buttons and a
 * board whose pieces start at shuffled places, and solving it leads to the prize. hide removes the
 * scene, so the next entry has to go through create again.
 */
#include "app/zavu/puzzle/puzzleScreen.hpp"

namespace app::puzzle {
namespace {

constexpr Rules rules{.glideTime = 700,
                      .tracksFromFirstTouch = true,
                      .raisesTouchedPiece = true,
                      .snapsWhileDragged = true,
                      .solvedAfterGlide = true};

/// Level 3: nine interlocking pieces over a faint copy of their picture. Every entry deals them anew.
class Jigsaw : public PuzzleScreen {
public:
    using PuzzleScreen::PuzzleScreen;

private:
    void create() override
    {
        addBackdrop(view(), _myColors.negro);
        Image& guide =
            addImage(view(), "img/zavu/puzzle/puzzle.png", {center() + pictureEdge, anchors::left});
        // From its left edge at -590 the guide reaches 245.5, so the slots of level3, whose
        // middles run from -447 to 105, lie on it.
        guide.scaleTo({835.5, 557.5});
        guide.alpha = 0.2;
        addControls([this](int level) { startLevel(level); }, [this] { enter(scenes::languageChooser); })
            .mark(3);

        const Sheet sheet =
            loadSheet("zavu/puzzle/scenePuzzleLevel3_tp", "img/zavu/puzzle/tp_scenePuzzleLevel3.png");
        addBoard(rules, sheet, level3, shuffledStarts()).onSolved = [this] { enter(scenes::commonPrize); };
    }

    void hide(Phase /*phase*/) override { removeSelf(); }

    void startLevel(int level)
    {
        // The scene's own button restarts the level by entering it again; the others hand their
        // number to the scene of levels 1 and 2.
        if (level == 3)
            enter(name());
        else
            enterAfresh(scenes::puzzle, {{"currentLevel", level}});
    }

    std::vector<Point> shuffledStarts()
    {
        std::vector<Point> starts;
        for (const Point offset : level3StartPlaces)
            starts.push_back(center() + offset);
        // This replaces the generator that the whole stage shares, so later draws elsewhere follow
        // from this seed too.
        stage.random = engine::Random(stage.timeInSeconds());
        stage.random.shuffleTable(starts);
        return starts;
    }
};

} // namespace
} // namespace app::puzzle

void app::definePuzzleLevel3(App& app)
{
    app.define<puzzle::Jigsaw>(scenes::puzzleLevel3);
}
