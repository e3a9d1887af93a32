/*
 * Runs the memory game: the child looks at a model picture, colours a blank copy from memory and
 * then sees both side by side. refresh() builds the model and the copy of the current screen at
 * once, with the copy waiting off to the right. The model's arrow slides the copy in, the copy's
 * arrow calls compare(), and a timer then calls advance(), which moves on to the next screen,
 * level or prize. Whatever changes level_ or screen_ has to call refresh() afterwards, because the
 * views, areas and tray belong to one screen only.
 */
#include "app/lib/gameControls.hpp"
#include "app/lib/screen.hpp"
#include "app/zavu/memory/colorTray.hpp"
#include "app/zavu/memory/pictureBuilder.hpp"

#include <algorithm>

namespace app {
namespace {

using namespace memory;

constexpr double slideTime = 1000;
/// From the colouring arrow to the next screen, the slide included.
constexpr double comparisonTime = 5000;
constexpr LevelRow levelRow{.stacking = {3, 2, 1}, .markerInsets = {276, 166, 57}};

class MemoryGame : public Screen {
public:
    using Screen::Screen;

private:
    void create() override
    {
        addBackdrop(view(), engine::white);
        addBanner(view(), stage.library.image("img/zavu/memory/bg-line.png"), {_centerX, 110});
        levelButtons_ = &addLevelButtons(
            view(), app, [this](int level) { startLevel(level); }, levelRow);
        addButton(view(), ui("btnBackRed"), {W / 20, H - 60}, [this] {
            enter(app._lastScene);
        }).scaleTo({83, 83});
        gameLayer_ = &view().add<Group>();
        // The builder needs the game layer, which exists only from here on; hence the optional.
        // refresh() uses both and so comes last.
        builder_.emplace(*gameLayer_, PictureBuilder::level2);
        refresh();
    }

    void show(Phase phase) override
    {
        if (phase == Phase::did)
            app._lastScene = scenes::gamesMenu;
    }

    // Either phase cancels the timer, so that advance() cannot run once the child has left.
    void hide(Phase /*phase*/) override { pendingAdvance_.cancel(); }

    void refresh() override
    {
        // A level button can be pressed while a comparison is showing. Its timer would otherwise
        // skip a screen of the newly chosen level.
        pendingAdvance_.cancel();
        levelButtons_->mark(level_);
        // Destroys the old views, and with them everything that coloring_, areas_ and tray_ point
        // to. All three are set again below.
        gameLayer_->clear();

        builder_->setLevel(level_, screen_);
        Group& model = builder_->showFirst();
        const auto coloring = builder_->showSecond();
        coloring_ = &coloring.view;
        areas_ = coloring.areas;

        coloring_->x = W;
        coloring_->onTouch = [this](const Touch& touch) { return imgPaintTouchListener(touch); };
        // The reference to the model stays good as long as this handler can run, because the
        // button is a child of that group.
        addArrow(model, [this, &model] { slide(model, *coloring_); });
        addArrow(*coloring_, [this] { compare(); });
        tray_ = &coloring_->add<ColorTray>(level_, builder_->record().colors);
    }

    void addArrow(Group& parent, Action onRelease)
    {
        addButton(parent, mainSheet(stage)["greenArrow"], {W - 10, _centerY, anchors::right},
                  std::move(onRelease));
    }

    void slide(Group& leaving, Group& coming)
    {
        // Both views travel one screen width in the same time, so the coming one follows edge to
        // edge.
        leaving.animate({.time = slideTime, .x = -W});
        coming.animate({.time = slideTime, .x = 0});
    }

    bool imgPaintTouchListener(const Touch& touch)
    {
        // A touch counts only when it ends and a colour has been selected. An area can be painted
        // over as often as the child likes, until the comparison is built from it.
        if (touch.phase != TouchPhase::ended || tray_->selectedColor().empty())
            return false;
        PaintArea* area = areaAt(areas_, touch.at);
        if (area == nullptr)
            return false;
        area->color = tray_->selectedColor();
        PictureBuilder::paintImage(*area, area->color);
        return true;
    }

    void compare()
    {
        // Without the first test, a second press during the slide would build another comparison
        // and restart the wait. The second keeps the copy on screen until every area has a colour.
        if (pendingAdvance_.isActive() || !std::ranges::all_of(areas_, &PaintArea::isPainted))
            return;
        Group& comparison = builder_->showEnd(areas_);
        comparison.x = W;
        slide(*coloring_, comparison);
        // The slide takes 1000 of the 5000 ms, which leaves 4000 to look at the result.
        pendingAdvance_ = view().after(comparisonTime, [this] { advance(); });
    }

    void advance()
    {
        // Level 1, screen 8 leads to level 2, screen 1; level 3, screen 8 leads to the prize.
        if (screen_ < screensPerLevel) {
            ++screen_;
            refresh();
        } else if (level_ < levelCount) {
            // The overlay is given level_ + 1 because nextLevel() raises the level only
            // afterwards. It is not modal, and the new level is built beneath it straight away.
            stage.scenes.showOverlay(scenes::memoryLevelUp,
                                     {.parameters = {{"currentLevel", level_ + 1}}, .modal = false});
            nextLevel();
        } else {
            enter(scenes::memoryPrize);
        }
    }

    void nextLevel()
    {
        ++level_;
        screen_ = 1;
        refresh();
    }

    void startLevel(int level)
    {
        app.playSndClickButton();
        level_ = level;
        screen_ = 1;
        refresh();
    }

    int level_ = 1;
    int screen_ = 1;
    LevelButtons* levelButtons_ = nullptr;
    Group* gameLayer_ = nullptr;
    std::optional<PictureBuilder> builder_;

    // Of the current screen.
    Group* coloring_ = nullptr;
    PaintAreas areas_;
    ColorTray* tray_ = nullptr;
    Task pendingAdvance_;
};

} // namespace

void defineMemoryGame(App& app)
{
    app.define<MemoryGame>(scenes::memory);
}

} // namespace app
