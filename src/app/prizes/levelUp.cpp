/*
 * Shows a short overlay between two levels of a game, with the medal, a star for the level and two
 * lines of text. A table row per game holds what differs, and one class serves every row. The
 * overlay draws itself either on creation or once shown, and hides itself after a fixed time. Its
 * hiding is also what moves the game on, for a row that names a level 3 scene.
 */
#include "app/lib/screen.hpp"
#include "app/prizes/allPrizesData.hpp"

namespace app {
namespace {

constexpr double showTime = 3000;

/// What one game's level-up overlay does its own way.
struct LevelUpScene {
    std::string name;
    PrizeRecord medal;
    // Offsets from the screen's centre, in which a negative y lies above it, here and for the
    // star.
    Point owl{0, -80};
    Point star{-250, 100};
    bool usesDeviceLanguage = false;
    /// Its picture and its three seconds wait for the end of the fade.
    bool startsWhenShown = false;
    /// If set, the overlay moves the game on as it hides: to level 2 in the scene beneath, or to this scene.
    std::string level3Scene;
};

class LevelUp : public Screen {
public:
    LevelUp(App& app, LevelUpScene row) : Screen(app), row_(std::move(row)) {}

private:
    // Exactly one of create() and show() calls start(), depending on the row, so the picture is
    // drawn once and one timer runs.
    void create() override
    {
        if (!row_.startsWhenShown)
            start();
    }

    void show(Phase phase) override
    {
        if (phase == Phase::will)
            return;
        app.playSndLevelCompleted();
        if (row_.startsWhenShown)
            start();
    }

    // Acts only once the overlay is gone. Level 3 has a scene of its own to enter, while any other
    // level is played in the scene beneath, which is refreshed. Nothing happens if the scenes are
    // already being left, since entering another one would cut across that change.
    void hide(Phase phase) override
    {
        if (phase == Phase::will || row_.level3Scene.empty() || stage.scenes.isLeaving())
            return;
        if (level() == 3)
            enter(row_.level3Scene);
        else if (beneath() != nullptr)
            beneath()->refresh();
    }

    // Counts as level 2 when the overlay is opened without the parameter.
    int level() const { return parameter<int>("currentLevel").value_or(2); }

    // The level picks the star and ends the second line of text: level 3 uses the frame
    // "star-level3" and puts " 3" after the translated words.
    void start()
    {
        const std::string number = std::to_string(level());
        const std::string& language = row_.usesDeviceLanguage ? app._language : app.language;
        const TextStyle style{.font = app._chalkboardBold,
                              .size = 40,
                              .color = _myColors.rojo,
                              .language = languageTag(language)};
        const Sheet sheet = loadSheet(row_.medal.sheetInfo, row_.medal.imgSheet);

        addBackground(view(), "img/fillbackgroundyellow.png");
        addImage(view(), sheet[row_.medal.imgColor], center() + row_.owl);
        addImage(view(), starFrom(sheet, "star-level" + number), center() + row_.star);
        addText(view(), app.text(prizeTranslation, "bienhecho", language), style, center(0, 200));
        addText(view(), app.text(prizeTranslation, "nextlevel", language) + " " + number, style,
                center(0, 250));
        view().after(showTime, [this] { hideOverlay(); });
    }

    /// The counting medal's sheet has no stars, and borrows the puzzle's.
    Picture starFrom(const Sheet& sheet, const std::string& frame) const
    {
        // The lookup throws if the puzzle's row is taken out of the table, even for a sheet that
        // has its own stars.
        const PrizeRecord& puzzle = allPrizesData().at(scenes::puzzleLevel3);
        return sheet.info().getFrameIndex(frame) ? sheet[frame]
                                                 : loadSheet(puzzle.sheetInfo, puzzle.imgSheet)[frame];
    }

    LevelUpScene row_;
};

} // namespace

void defineLevelUpOverlays(App& app)
{
    const PrizeRecord& countMedal = allPrizesData().at(scenes::count);
    // A copy, so the other image path below does not reach the memory game's prize scene, which
    // calls memoryMedal() for itself.
    PrizeRecord levelUpMemoryMedal = memoryMedal();
    levelUpMemoryMedal.imgSheet = "img/memory/tp_scenePrize.png";
    const std::vector<LevelUpScene> rows{
        {.name = scenes::countLevelUp, .medal = countMedal},
        {.name = scenes::drawLevelUp, .medal = countMedal},
        {.name = scenes::puzzleLevelUp,
         .medal = allPrizesData().at(scenes::puzzleLevel3),
         .startsWhenShown = true,
         .level3Scene = scenes::puzzleLevel3},
        {.name = scenes::memoryLevelUp,
         .medal = levelUpMemoryMedal,
         .owl = {20, -73},
         .star = {-228, 73},
         .usesDeviceLanguage = true},
    };
    for (const auto& row : rows)
        app.define<LevelUp>(row.name, row);
}

} // namespace app
