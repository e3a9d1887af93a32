/*
 * Builds the hub, from which the menus, pages, options and gallery are reached, and keeps its
 * animations running while it is shown. create() collects the sprites and sparkle fades, show()
 * plays or resumes them, and hide() pauses them. A completed showing also counts towards two
 * prompts, to sign up and to rate, with counters kept in the app's data. The star swings only if a
 * prize was won.
 */
#include "app/lib/screen.hpp"

namespace app {
namespace {

// Longer than the 500 that a swing takes, so the star rests for 100 between turns.
constexpr double swingInterval = 600;
constexpr double swingAngle = 60;
/// A prompt that was shown is due again at the third showing after.
constexpr int showingsBetweenPrompts = 3;

class Hub : public Screen {
public:
    using Screen::Screen;

private:
    void create() override
    {
        addBackground(view(), "img/fillbackground.png");
        Group& metaButtons = view().add<Group>();
        addTopRow(metaButtons);
        addClouds(metaButtons);
        addTree();
        addStar();
    }

    void show(Phase phase) override
    {
        // Makes the back key ask to exit here, as App::onBackKey does for this value when no
        // overlay is up.
        app._lastScene = scenes::splash;
        if (phase == Phase::will)
            return;
        // Must come before the swing timer is set below, which it would cancel too.
        stage.clock.cancelAllTimers();
        countShowing("register", scenes::signUp, app._myData.isFalse("register/registered"));
        app.playEffect("snd/meta/intro.mp3");
        turnStar({.rotation = 0});
        countShowing("rate", scenes::rate, true);
        if (app._myData.isTrue("wonPrize"))
            view().every(swingInterval, [this] { swing(); });
        for (const Sprite* sprite : sprites_)
            sprite->play();
        for (const Task& fade : sparkleFades_)
            fade.resume();
        app.analytics.logEvent("Main");
    }

    void hide(Phase phase) override
    {
        if (phase == Phase::did)
            return;
        for (const Sprite* sprite : sprites_)
            sprite->pause();
        // Stops sparkles and star alike; show() resumes the sparkles but gives the star a new
        // turn.
        stage.clock.pauseAllTransitions();
    }

    void addTopRow(Group& group)
    {
        // Places are counted from the top centre, 75 down; the info button's extra 8 puts it at
        // 83.
        const auto at = [this](double dx) { return _referencePoint.TopCenter + Point{dx, 75}; };
        addButton(group, ui("btnInfo"), at(-530) + Point{0, 8}, clickAndEnter(scenes::information));
        addButton(group, ui("btnHelp"), at(-400), clickAndEnter(scenes::howItWorks));
        addImage(group, sheet_["kivo"], at(0));
        addButton(group, ui("btnLanguage"), at(400), clickAndEnter(scenes::languageChooser));
        addButton(group, ui("btnOptionsDefault"), ui("btnOptionsOver"), at(530),
                  withClick([this] { showOverlay(scenes::options); }));
    }

    void addClouds(Group& group)
    {
        // The games and flashcards menus are removed first and so built anew; the other two are
        // entered without that.
        addButton(group, sheet_["btnCloudZavu"], center(-440, -130),
                  withClick([this] { enterAfresh(scenes::gamesMenu); }));
        addButton(group, sheet_["btnCloudStory"], center(-440, 170), clickAndEnter(scenes::storyMenu));
        addButton(group, sheet_["btnCloudFlashcards"], center(440, -130),
                  withClick([this] { enterAfresh(scenes::flashcardsMenu); }));
        addButton(group, sheet_["btnCloudUtilities"], center(440, 170), clickAndEnter(scenes::utilitiesMenu));
    }

    void addTree()
    {
        const Point place = center(0, 90);
        addImage(view(), sheet_["tree"], place);
        std::vector<Picture> frames;
        for (const char* frame : {"leaves-1", "leaves-2", "leaves-3", "leaves-4", "transparente", "leaves-5",
                                  "leaves-6", "leaves-7", "leaves-8", "leaves-9"})
            frames.push_back(sheet_[frame]);
        auto& leaves = view().add<Sprite>(frames, 25000);
        leaves.moveTo(place);
        sprites_.push_back(&leaves);

        addOwl("owlPurple", 5500, center(-105, 10));
        addOwl("owlRed", 2000, center(115, 70));
        addOwl("owlGreen", 2000, center(-150, 335));
    }

    void addOwl(const std::string& frames, double cycleTime, Point place)
    {
        Sprite& owl = addBlinkingOwl(view(), sheet_, frames, cycleTime, place);
        owl.onTap = [this] { app.playEffect("snd/meta/owl.mp3"); };
        sprites_.push_back(&owl);
    }

    void addStar()
    {
        star_ = &addButton(view(), sheet_["star-meta"], center(205, 320), [this] {
            app.playEffect("snd/meta/start.mp3");
            enter(scenes::gallery);
        });
        // The sparkles belong to the view and are placed from the star's position, so the star
        // must exist already, and its swings do not carry them along. Their different times keep
        // them from fading in step.
        addSparkle("brillo-down", {62, 52}, 500);
        addSparkle("brillo-left", {-68, -48}, 700);
        addSparkle("brillo-right", {62, -56}, 800);
    }

    void addSparkle(const std::string& frame, Point fromStar, double time)
    {
        Image& sparkle = addImage(view(), sheet_[frame], star_->position() + fromStar);
        sparkleFades_.push_back(sparkle.animate(
            {.time = time, .easing = easing::inOutCubic, .alpha = 0, .iterations = engine::forever}));
    }

    Action clickAndEnter(const char* scene)
    {
        return withClick([this, scene] { enter(scene); });
    }

    // Counts a showing and opens the prompt once the count reaches the stored threshold. With a
    // threshold of 5, the showing that makes it 5 opens the prompt and sets the count back to 2;
    // the next two bring 3 and 4, and the third opens it again. An unwanted prompt is still
    // counted, so it may open at the first showing after it becomes wanted.
    void countShowing(const std::string& prompt, const char* overlay, bool isWanted)
    {
        MyData& data = app._myData;
        const int timesShowPopup = data.counter(prompt + "/timesShowPopup");
        data.increment(prompt + "/times");
        if (isWanted && data.counter(prompt + "/times") >= timesShowPopup) {
            showOverlay(overlay);
            data.setCounter(prompt + "/times", timesShowPopup - showingsBetweenPrompts);
        }
        data.save();
    }

    void swing()
    {
        // Turns alternate between 60 and -60. `reverse_` is kept across showings, so a new one may
        // begin either way.
        turnStar(
            {.time = 500, .easing = easing::inOutCubic, .rotation = reverse_ ? -swingAngle : swingAngle});
        reverse_ = !reverse_;
    }

    /// A turn that was paused when the hub was left would otherwise be kept for ever.
    void turnStar(const engine::Transition& turn)
    {
        starTurn_.cancel();
        starTurn_ = star_->animate(turn);
    }

    const Sheet sheet_ = loadSheet("meta/sceneMeta_tp", "img/tp_meta.png");
    // Belongs to the view; addStar() sets it during create(), before turnStar() needs it.
    Button* star_ = nullptr;
    Task starTurn_;
    /// The next swing goes anticlockwise.
    bool reverse_ = false;
    std::vector<Sprite*> sprites_;
    // Kept so that show() can resume the fades that hide() paused.
    std::vector<Task> sparkleFades_;
};

} // namespace

void defineHub(App& app)
{
    app.define<Hub>(scenes::hub);
}

} // namespace app
