/*
 * Shows eight letter keys in shuffled places and lets the visitor through once the right word of
 * four letters is typed. startAttempt() lays out fresh keys that call type(), and the fourth
 * letter leads to checkWord(). A wrong word starts another attempt, while the right one runs the
 * gate's option after a delay. That hides the overlay, and hide() reads `passed_` to tell this
 * from a visitor who closed it.
 */
#include "app/lib/helpers.hpp"
#include "app/lib/screen.hpp"
#include "app/meta/parentalGate/gateOptions.hpp"

namespace app {
namespace {

constexpr auto texts = "sceneOverlayParentalGate_i18n";
constexpr std::string_view keyLetters = "aeikmrsu";
constexpr std::size_t wordLength = 4;
constexpr double actionDelay = 1000;

class ParentalGate : public Dialog {
public:
    using Dialog::Dialog;

private:
    void create() override
    {
        addBackdrop(view(), _myColors.grisAlphaOscuro);
        addImage(view(), sheet_["background"], center());
        addLine(allToUpper(app.text(texts, "ask", app._language)),
                {app._chalkboardBold, 68, _myColors.lilaTxtAsk}, -305);
        addLine(app.text(texts, "write", app._language), {"Helvetica", 45, _myColors.grisOscuro}, -232);
        addImage(view(), sheet_["phrase"], center(0, -155));
        addButton(view(), ui("btnClosePrize"), center(510, -320), withClick([this] { hideOverlay(); }));
        addImage(view(), sheet_["casillas"], center(0, -10));

        // Two rows of four give one place for each of the eight letters. They are shuffled once,
        // so a new attempt keeps the arrangement.
        for (const double dy : {80, 250})
            for (const double dx : {-300, -100, 100, 300})
                keyPlaces_.push_back(center(dx, dy));
        stage.random.shuffleTable(keyPlaces_);
        startAttempt();
    }

    void show(Phase phase) override
    {
        Dialog::show(phase);
        if (phase == Phase::did)
            app.analytics.logEvent("ParentalGate");
    }

    void hide(Phase phase) override
    {
        // The scene beneath acts on option 7 itself. Nothing is called if the gate was closed
        // unpassed or that scene is gone.
        if (phase == Phase::will && passed_ && option() == Parameter(7) && beneath() != nullptr)
            beneath()->afterOverlay();
        Dialog::hide(phase);
    }

    Parameter option() const
    {
        // A number is tried first, then a text; with neither, the empty text matches no action.
        const auto number = parameter<int>("option");
        return number ? Parameter(*number) : parameter<std::string>("option").value_or("");
    }

    void addLine(const std::string& text, TextStyle style, double dy)
    {
        style.maxWidth = 900;
        style.language = languageTag(app._language);
        addText(view(), text, style, center(0, dy));
    }

    void startAttempt()
    {
        typed_.clear();
        attempt_.remove();
        attempt_ = view().add<Group>();
        for (std::size_t i = 0; i < keyLetters.size(); ++i) {
            const std::string letter(1, keyLetters[i]);
            Image& key = addImage(*attempt_, sheet_[letter + "-on"], keyPlaces_[i]);
            key.onTouch = whenTouchEnds([this, &key, letter] { type(key, letter); });
        }
    }

    void type(Image& key, const std::string& letter)
    {
        // This also ignores keys during the delay after the right word.
        if (typed_.size() == wordLength)
            return;
        key.setPicture(sheet_[letter + "-off"]);
        key.onTouch = nullptr;
        // Drawn before `typed_` grows, as its size picks the slot: -195, -65, 65 or 195 from the
        // centre.
        addText(*attempt_, allToUpper(letter), {app._chalkboard, 90, _myColors.lilaTxtAsk},
                center(-195 + 130 * static_cast<double>(typed_.size()), -60));
        typed_ += allToUpper(letter);
        if (typed_.size() == wordLength)
            checkWord();
    }

    void checkWord()
    {
        // `typed_` holds capitals and a key works once per attempt, so the configured answer must
        // be four different capitals out of `keyLetters`.
        if (typed_ != app.device.config.text("gateAnswer")) {
            startAttempt();
            return;
        }
        view().after(actionDelay, [this] {
            // Set before the option runs, because that hides the gate and hide() reads it.
            passed_ = true;
            runGateOption(app, option());
        });
    }

    const Sheet sheet_ =
        loadSheet("meta/parentalGate/parentalControl_tp", "img/parentalgate/tp_overlayParental.png");
    std::vector<Point> keyPlaces_;
    /// The keys and the typed letters.
    Handle<Group> attempt_;
    std::string typed_;
    bool passed_ = false;
};

} // namespace

void defineParentalGate(App& app)
{
    app.define<ParentalGate>(scenes::parentalGate);
}

} // namespace app
