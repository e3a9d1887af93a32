/*
 * Leads the player through the story's stages, with one card at a time. A tap or a shake swaps the
 * card for another of the same stage; the next button saves a picture of the card and moves the
 * dealer on. After the last stage the result scene is entered, which reads the saved pictures back
 * by the same file names. The dealer holds the progress, and title, card and picture file follow
 * its current stage.
 */
#include "app/lib/helpers.hpp"
#include "app/story/shake/storyItems.hpp"
#include "app/story/shake/storyScreen.hpp"

#include <cmath>

namespace app {
namespace {

constexpr double slideTime = 1000;
constexpr double titleGrowthTime = 500;
constexpr double firstTitleSize = 40;
constexpr double laterTitleSize = 50;
constexpr double captionWidth = 620;

class StoryMaker : public story::StoryScreen {
public:
    using StoryScreen::StoryScreen;

private:
    void create() override
    {
        addPage();
        title_ =
            &addText(view(), stageTitle(),
                     {app._chalkboardBold, firstTitleSize, dealer_.currentStage().color}, center(0, -80));
        addPhrase();
        getNewItem();
        next_ = &addButton(view(), mainFrame("btnNext"), mainFrame("btnNextOver"),
                           {W - 20, _centerY + 100, anchors::right}, withClick([this] { getNextStage(); }));
        addCornerButtons();
        // The overlay's own "don't show again" setting, read before it is opened.
        if (app._myData.isFalse(story::introFlag))
            showOverlay(story::introOverlay);
    }

    void show(Phase phase) override
    {
        if (phase == Phase::will)
            return;
        app._lastScene = scenes::hub;
        // Added only in the second phase, so a shake during the change of scenes does not swap the
        // card.
        stage.shakeListeners.add(view(), [this] { replaceCard(); });
        app.analytics.logEvent("Screen: Talespin - Story");
    }

    void hide(Phase phase) override
    {
        // The progress lives in this object, so it goes when the scene is removed.
        if (phase == Phase::did)
            removeSelf();
    }

    std::string stageTitle() const
    {
        return allToUpper(app.text("story/shake/txtElements", dealer_.currentStage().key));
    }

    void getNewItem()
    {
        // There is one card at most. Callers that want a new one must remove the old one first, or
        // this does nothing.
        if (card_)
            return;
        const std::string key = dealer_.currentStage().key;
        const Sheet sheet =
            loadSheet("story/shake/" + key + "_tp", "story/shake/img/items/tp_" + key + ".png");
        const std::string img = dealer_.deal(stage.random);

        // The parts are placed in screen coordinates inside the group, so the group shows them
        // centred when its own x is 0. The slide in getNextStage() relies on that.
        card_ = view().add<Group>();
        addImage(*card_, mainFrame("blue"), center(0, 150));
        addImage(*card_, sheet[img], center(0, 120));
        addText(*card_, firstToUpper(app.text("story/shake/storyItems", img)),
                {.font = app._chalkboardBold, .size = 40, .color = _myColors.verde, .maxWidth = captionWidth},
                center(0, 290));
        card_->onTouch = whenTouchEnds([this] { replaceCard(); });
    }

    void replaceCard()
    {
        card_.remove();
        getNewItem();
        app.playEffect("snd/story/shake/shake.mp3");
        app.device.vibrator.vibrate();
    }

    void getNextStage()
    {
        // Blocks a second tap during the slide, which would skip a stage. On the last stage it
        // stays off, as the scene is left.
        next_->enabled = false;
        // Must come before the card is removed and the dealer advances: it needs the card itself
        // and the file name of the stage it belongs to.
        stage.library.saveSnapshot(*card_, dealer_.currentStage().pictureFile());
        card_.remove();
        dealer_.advance();
        // Checked before the stage is read again, because currentStage() throws once the stages
        // are used up.
        if (dealer_.isFinished()) {
            enter(story::resultScene);
            return;
        }
        getNewItem();
        changeTitle();
        card_->x = W;
        card_->animate({.time = slideTime, .x = 0});
        // Not at the end of the slide, which never comes if a shake replaces the card.
        view().after(slideTime, [this] { next_->enabled = true; });
    }

    void changeTitle()
    {
        title_->setColor(dealer_.currentStage().color);
        title_->setText(stageTitle());
        // The starting size is read once, when the tween is set up. The first change grows the
        // title from 40 to 50; later ones run from 50 to 50 and leave the size as it is.
        title_->tween({.time = titleGrowthTime}, [this, from = title_->style().size](double progress) {
            title_->setFontSize(std::lerp(from, laterTitleSize, progress));
        });
    }

    story::Dealer dealer_;
    Handle<Group> card_;
    Text* title_ = nullptr;
    Button* next_ = nullptr;
};

} // namespace

void defineStoryMaker(App& app)
{
    app.define<StoryMaker>(story::stageScene);
}

} // namespace app
