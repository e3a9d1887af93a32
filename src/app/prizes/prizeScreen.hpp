#pragma once

#include "app/lib/screen.hpp"
#include "app/prizes/allPrizesData.hpp"

namespace app {

/// What one prize scene does its own way.
struct PrizeScene {
    enum class Recorded { never, whenCreated, whenShown };
    enum class Chooser { scene, inPlace, none };

    std::string name;
    /// Without one, the scene shows the prize of the scene that it is entered from, and goes back there.
    std::optional<PrizeRecord> medal;
    std::string analyticsEvent;
    Recorded recorded = Recorded::whenCreated;
    bool showsStar = false;
    bool playsFanfare = false;
    bool copiesMaker = false;

    std::string closeLeadsTo = scenes::hub;
    bool closeRestartsGame = false;
    /// The back key leads where close does, and back here once the gate has been opened.
    bool setsBackTarget = false;
    /// With `none` there is no Home button either.
    Chooser chooser = Chooser::scene;
    bool closeClicks = false;
    bool otherButtonsClick = true;

    std::string texts = prizeTranslation;
    bool usesDeviceLanguage = false;
    double medalY = -80;
    double captionY = 135;
    /// From the screen's top and right edges to the close button's centre.
    double closeInset = 50;
};

/// Shows a medal, records it and mails its certificate.
class PrizeScreen : public Screen {
public:
    PrizeScreen(App& app, PrizeScene row)
        : Screen(app), row_(std::move(row)), infoPrize_(row_.medal.value_or(PrizeRecord{}))
    {
    }

    void afterOverlay() override;

private:
    void create() override;
    void show(Phase phase) override;
    void hide(Phase /*phase*/) override { view().clear(); }

    bool isCommon() const { return !row_.medal; }
    bool findPrize();
    void recordPrize();
    void addMedals();
    void addButtons();
    void updateText();
    const std::string& textLanguage() const { return row_.usesDeviceLanguage ? app._language : app.language; }

    void download();
    void chooseLanguage();
    void leaveFor(const std::string& scene);

    PrizeScene row_;
    PrizeRecord infoPrize_;
    Handle<Group> texts_;
};

} // namespace app
