/*
 * Follows the order in which a SceneManager calls the handlers of scenes and overlays. Each scene
 * is a Recorder that writes its name and the event into the fixture's journal, and a hook set
 * under the same words runs at that very moment. A test can thus act from inside a handler and
 * then compare the whole sequence, which taken hands over and clears.
 */
#include "player.hpp"

#include "app/lib/screen.hpp"

namespace tests {
namespace {

using engine::Phase;

/// Scenes "a", "b", "x" and "y", which write their handlers into a journal and do what the test asks there.
class Scenes : public Test {
protected:
    class Recorder : public app::Screen {
    public:
        Recorder(app::App& app, Scenes* test) : Screen(app), test_(*test) {}

    private:
        void create() override
        {
            app::addBackdrop(view(), engine::white).onTouch = app::whenTouchEnds([this] { note("touch"); });
            view().every(1000, [this] { note("tick"); });
            note("create");
        }
        void show(Phase phase) override { note(phase == Phase::will ? "show" : "shown"); }
        void hide(Phase phase) override { note(phase == Phase::will ? "hide" : "hidden"); }
        void note(const std::string& what)
        {
            test_.journal.push_back(name() + " " + what);
            // extract takes the hook out of the map before it runs, so it acts once, even if it
            // causes the same event again.
            if (const auto hook = test_.hooks.extract(name() + " " + what))
                hook.mapped()();
        }

        Scenes& test_;
    };

    Scenes()
    {
        for (const char* name : {"a", "b", "x", "y"})
            player.app.define<Recorder>(name, this);
        // Every test starts in scene "a" with the entries of this first visit thrown away.
        player.enter("a");
        journal.clear();
    }

    Strings taken() { return std::exchange(journal, {}); }

    // The journal and the hooks come before the player and so outlive it, in case a handler still
    // runs while it is destroyed.
    Strings journal;
    std::map<std::string, engine::Action> hooks;
    Player player{scenes::hub};
    engine::SceneManager& manager = player.stage.scenes;
};

TEST_F(Scenes, AnEntryClosesTheOverlayAndThenRunsTheHandlersInOrder)
{
    player.showOverlay("x");
    player.showOverlay("y");
    EXPECT_THAT(taken(), ElementsAre("x create", "x show", "x shown", "x hide", "x hidden", "y create",
                                     "y show", "y shown"));

    hooks["y hidden"] = [&] { EXPECT_TRUE(manager.isLeaving()); };
    hooks["a hidden"] = [&] { EXPECT_EQ(manager.currentName(), "a"); };
    // An overlay asked for by the new scene while it is being created waits until that scene is
    // shown.
    hooks["b create"] = [&] { manager.showOverlay("x"); };
    player.enter("b");
    EXPECT_THAT(taken(), ElementsAre("y hide", "y hidden", "a hide", "a hidden", "b create", "b show",
                                     "b shown", "x create", "x show", "x shown"));
}

TEST_F(Scenes, EnteringTheCurrentSceneShowsItAgainAndKeepsThePreviousName)
{
    player.enter("a");
    EXPECT_THAT(taken(), ElementsAre("a hide", "a hidden", "a show", "a shown"));
    // Removed in the middle of its own hiding, "a" gets no "hidden" and has to be created anew.
    hooks["a hide"] = [&] { manager.remove("a"); };
    player.enter("a");
    EXPECT_THAT(taken(), ElementsAre("a hide", "a create", "a show", "a shown"));
    // Entering "a" from "a" does not count as a move, so the scene before it remains the previous
    // one.
    EXPECT_EQ(manager.previousName(), scenes::hub);
}

TEST_F(Scenes, HidingStopsNothingAndRemovingStopsEverything)
{
    player.enter("b");
    manager.remove("b");
    // Removing a scene that is already gone must do nothing.
    manager.remove("b");
    taken();
    player.tap(Point{5, 5});
    player.wait(1500);
    // "a" is hidden but its timer goes on, while the removed "b" ticks no more. Neither of them
    // receives the touch.
    EXPECT_THAT(taken(), ElementsAre("a tick"));
}

TEST_F(Scenes, NeitherTouchNorBackKeyActsDuringAFade)
{
    manager.enter("b", {.fade = 500});
    player.tap(Point{5, 5});
    player.back();
    // "b show" comes before the fade and "b shown" after it, and what is pressed in between is
    // lost rather than kept for later.
    EXPECT_THAT(taken(), ElementsAre("a hide", "a hidden", "b create", "b show"));
    EXPECT_FALSE(player.sees("press again to exit"));
    player.wait(500);
    player.tap(Point{5, 5});
    EXPECT_THAT(taken(), ElementsAre("b shown", "b touch"));
}

TEST_F(Scenes, AnOverlayAskedForByASceneThatIsBeingLeftIsDropped)
{
    manager.enter("b");
    // Comes right after the entry, while "a" is still being left, unlike the overlay that "b" asks
    // for in its own create.
    player.showOverlay("x");
    EXPECT_EQ(player.overlay(), "");
}

} // namespace
} // namespace tests
