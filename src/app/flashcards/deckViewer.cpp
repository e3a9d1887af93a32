#include "app/flashcards/decks.hpp"
#include "app/lib/helpers.hpp"
#include "app/lib/screen.hpp"

namespace app {
namespace {

using flashcards::Deck;

constexpr double cardTime = 5000;
constexpr double stripTop = 100;
constexpr Size buttonSize{83, 83};
/// Keeps the caption clear of the language button.
constexpr double captionMargin = 235;

/// Shows a deck's cards in turn, each with its word written and spoken.
class DeckViewer : public Screen {
public:
    DeckViewer(App& app, Deck deck) : Screen(app), deck_(std::move(deck)) {}

private:
    void create() override
    {
        addBackdrop(view(), _myColors.blanco);
        addButton(view(), ui("btnBackRed"), {W / 20, H - 60}, [this] {
            enter(scenes::flashcardsMenu);
        }).scaleTo(buttonSize);
        addButton(view(), ui("btnLanguage"), {180, H - 60}, [this] {
            app._lastScene = name();
            enter(scenes::languageChooser);
        });

        auto& speaker = view().add<engine::Checkbox>(buttonSize, ui("btnSpeakerOff"), ui("btnSpeaker"));
        speaker.place(topLeft(W - 90, 10));
        speaker.setOn(speakerIsOn_);
        speaker.onToggle = [this](bool on) { speakerIsOn_ = on; };
    }

    void show(Phase phase) override
    {
        app._lastScene = scenes::flashcardsMenu;
        index_ = 1;
        stage.clock.cancelAllTimers();
        if (phase == Phase::will)
            return;

        showing_ = &view().add<Group>();
        addStrip();
        if (deck_.showsNeighbours)
            for (const double x : {0.0, W})
                addRect(*showing_, {W * 2 / 5, H * 2 / 3 + 20}, _myColors.blancoAlpha, {x, H / 2 - 20});
        addCaption();
        showCard(1);
        startAutoAdvance();
    }

    void hide(Phase phase) override
    {
        if (phase == Phase::will)
            showing_->remove();
    }

    void addStrip()
    {
        const Sheet sheet = loadSheet(name() + "_tp", "img/flashcards/" + deck_.folder + "/tp_sceneMenu.png");
        const myScroll::Row row{
            .gap = deck_.showsNeighbours ? 200 : W * 3 / 5, .height = H / 2 - 50, .y = _centerY - 90};
        elems_ = myScroll::getScrollElements(app, deck_.menuItems(), row);

        // On a low screen the tallest cards reach below the usual strip, which would cut off their feet.
        double height = H * 2 / 3 + 50;
        for (const auto& element : elems_)
            height = std::max(height, element.y + sheet[element.image].size.height / 2);

        strip_ = &addScroller(*showing_, {0, stripTop, W, height}, engine::Axis::horizontal);
        strip_->setContentLength(myScroll::addItemsToScrollView(*strip_, elems_, sheet).back() + W / 2);
        strip_->onScroll = [this](const Touch& touch) { scrollListener(touch); };
    }

    void addCaption()
    {
        caption_ = &addText(
            *showing_, "",
            {.font = app.CHALKBOARD, .size = 75, .color = _myColors.negro, .maxWidth = W - 2 * captionMargin},
            {_centerX, H - 55});
    }

    int numElements() const { return static_cast<int>(elems_.size()); }

    /// One tick for each card from the index on, and a last one that ends the deck.
    void startAutoAdvance()
    {
        const auto tick = [this] {
            performMove();
            ++index_;
        };
        autoAdvance_ = showing_->every(cardTime, tick, numElements() + 2 - index_);
    }

    void scrollListener(const Touch& touch)
    {
        if (touch.phase == TouchPhase::began) {
            autoAdvance_.pause();
        } else if (touch.phase == TouchPhase::cancelled) {
            // Another finger took over: the deck goes on as if it had not been touched.
            strip_->scrollTo(restingOffset_);
            autoAdvance_.resume();
        } else if (touch.phase == TouchPhase::ended) {
            autoAdvance_.cancel();
            moveByTouch(touch);
        }
    }

    void moveByTouch(const Touch& touch)
    {
        index_ = myScroll::moveToClosestX(*this, touch.start.x, touch.at.x, index_, numElements());
        performMove();
        if (index_ == numElements())
            performMove(); // The deck rests on its last card, whose voice starts twice.
        else if (index_ != 0)
            startAutoAdvance();
    }

    /// Shows and speaks the card at the index, or starts again if the deck has ended.
    void performMove()
    {
        if (index_ == 0 || index_ > numElements()) {
            resumeFC();
            return;
        }
        showCard(index_);
        playSound();
    }

    void showCard(int number)
    {
        const auto& element = elems_.at(number - 1);
        caption_->setText(firstToUpper(element.text));
        restingOffset_ = W / 2 - element.x;
        strip_->scrollTo(restingOffset_);
    }

    void playSound()
    {
        if (deck_.logsSoundSetting)
            app.device.log.write(app.soundsEnabled() ? "sounds enabled: true" : "sounds enabled: false");
        if (speakerIsOn_ && app.soundsEnabled())
            stage.mixer.play(deck_.voiceFile(elems_.at(index_ - 1).id, app.language));
    }

    void resumeFC() { enter(name()); }

    const Deck deck_;
    bool speakerIsOn_ = true;
    /// The card that the next move shows, from 1. After a tick it is one ahead of the card on the screen.
    int index_ = 1;
    std::vector<myScroll::Element> elems_;
    double restingOffset_ = 0;

    /// Holds what is built anew at every showing, and owns the auto-advance.
    Group* showing_ = nullptr;
    Scroller* strip_ = nullptr;
    Text* caption_ = nullptr;
    Task autoAdvance_;
};

} // namespace

void defineDecks(App& app)
{
    for (const Deck& deck : flashcards::allDecks())
        app.define<DeckViewer>(flashcards::deckScene(deck.folder), deck);
}

} // namespace app
