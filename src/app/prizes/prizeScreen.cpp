/*
 * Draws a prize scene from its row, records the prize and mails the certificate. A scene without a
 * medal of its own first finds its prize through the scene it was entered from, and drawing,
 * recording and mailing then use the same stored record. The view is cleared on hiding and rebuilt
 * on each showing, while the found prize stays in the object. Downloading goes through a gate, and
 * the mail is sent in afterOverlay().
 */
#include "app/prizes/prizeScreen.hpp"

#include "app/changeLang.hpp"

#include <set>

namespace app {
namespace {

/// A wider line would run into the black-and-white medal.
constexpr double lineWidth = 760;
// Taken off the measured height of the sentence to find how much the wrapped lines add.
constexpr double lineHeight = 40.5;

// Used only for the scene without a medal of its own; other rows state showsStar themselves. A
// prize whose name is not listed gets a star.
bool hasStar(const PrizeRecord& prize)
{
    static const std::set<std::string> starless{"FCChristmas", "FCAnimals", "FCFood",
                                                "Draw",        "FCShapes",  "FCBody"};
    return !starless.contains(prize.name);
}

} // namespace

// The mail that download() leads up to. It attaches the certificate of the prize now in
// infoPrize_, and the copy address stays empty unless the row asks for one.
void PrizeScreen::afterOverlay()
{
    app.device.launcher.openMail(
        {.cc = row_.copiesMaker ? app.device.config.text("maker/contactAddress") : "",
         .subject = app.text(row_.texts, "subject", textLanguage()),
         .attachment = app.device.resources / infoPrize_.pdf});
}

void PrizeScreen::create()
{
    if (row_.recorded == PrizeScene::Recorded::whenCreated)
        recordPrize();
}

void PrizeScreen::show(Phase phase)
{
    if (phase == Phase::will)
        return;
    // Must come before the rest, because findPrize() sets the medal, the star and the scene that
    // close and the back target lead to. Without a prize the scene goes to the hub with nothing
    // drawn or recorded.
    if (isCommon() && !findPrize()) {
        app.device.log.write("No prize for " + row_.closeLeadsTo);
        leaveFor(scenes::hub);
        return;
    }
    if (row_.setsBackTarget)
        app._lastScene = row_.closeLeadsTo;
    addBackground(view(), "img/fillbackgroundyellow.png");
    addMedals();
    addButtons();
    updateText();
    if (row_.playsFanfare)
        app.playSndAppCompleted();
    app.analytics.logEvent(row_.analyticsEvent);
    if (row_.recorded == PrizeScene::Recorded::whenShown)
        recordPrize();
}

// Coming back from the language chooser, the previous scene is not the one that awarded the prize,
// so the prize found earlier is kept. An empty name means that none was found. Otherwise
// closeLeadsTo is set even if the lookup fails, which lets show() log the name.
bool PrizeScreen::findPrize()
{
    if (stage.scenes.previousName() == scenes::languageChooser)
        return !infoPrize_.name.empty();
    row_.closeLeadsTo = stage.scenes.previousName();
    const auto found = allPrizesData().find(row_.closeLeadsTo);
    if (found == allPrizesData().end())
        return false;
    infoPrize_ = found->second;
    row_.showsStar = hasStar(infoPrize_);
    return true;
}

// Sets one flag for having won anything and one for this prize, such as "prizes/FCFood".
void PrizeScreen::recordPrize()
{
    app._myData.setFlag("wonPrize", true);
    app._myData.setFlag("prizes/" + infoPrize_.name, true);
    app._myData.save();
}

void PrizeScreen::addMedals()
{
    const Sheet sheet = loadSheet(infoPrize_.sheetInfo, infoPrize_.imgSheet);
    addImage(view(), sheet[infoPrize_.imgColor], center(250, row_.medalY));
    addImage(view(), sheet[infoPrize_.imgBN], center(-330, 50));
    if (row_.showsStar)
        addImage(view(), ui("star-finish"), center(0, 100));
}

void PrizeScreen::addButtons()
{
    const bool clicks = row_.otherButtonsClick;
    addButton(view(), ui("btnDownloadDefault"), ui("btnDownloadOver"), {center(-120, -280), anchors::top},
              withClick([this] { download(); }, clicks));
    // The target is read when the button is pressed, so it is the one that findPrize() stored.
    addButton(view(), ui("btnClosePrize"), {W - row_.closeInset, row_.closeInset},
              withClick([this] { leaveFor(row_.closeLeadsTo); }, row_.closeClicks));
    if (row_.chooser == PrizeScene::Chooser::none)
        return;
    addButton(view(), ui("btnHome"), bottomLeft(10, 10),
              withClick([this] { leaveFor(scenes::hub); }, clicks));
    addButton(view(), ui("btnLanguage"), bottomLeft(120, 10),
              withClick([this] { chooseLanguage(); }, clicks));
}

void PrizeScreen::updateText()
{
    // This also runs after a language change in place. Keeping the texts in a group of their own
    // lets them be replaced without touching medals and buttons.
    texts_.remove();
    texts_ = view().add<Group>();
    const auto add = [this](const char* key, TextStyle style, Point place) -> Text& {
        style.language = languageTag(textLanguage());
        return addText(*texts_, app.text(row_.texts, key, textLanguage()), style, place);
    };
    add("bienhecho", {app._chalkboardBold, 40, _myColors.rojo}, center(200, 200));

    const TextStyle line{.font = app.CHALKBOARD, .size = 30, .color = _myColors.rojo, .maxWidth = lineWidth};
    TextStyle sentenceStyle = line;
    if (isCommon())
        sentenceStyle.width = lineWidth;
    Text& sentence = add("hasganado", sentenceStyle, center(200, 250));
    // With a height of 81, the wrapped part is 81 - 40.5 = 40.5: the sentence moves down by 20.25,
    // half of it, and the next line by all of it. The other scenes set no fixed width and keep
    // their places.
    const double wrappedHeight = isCommon() ? sentence.size().height - lineHeight : 0;
    sentence.y += wrappedHeight / 2;
    add("hazclic", line, center(200, 300 + wrappedHeight));

    add("imprimeycolorea", {.font = app.CHALKBOARD, .size = 30, .maxWidth = 330}, center(-300, row_.captionY))
        .rotation = -16;
}

void PrizeScreen::download()
{
    // Makes this scene the back target while the gate is open; show() points it at the close
    // target again.
    if (row_.setsBackTarget)
        app._lastScene = name();
    openGate(7);
}

void PrizeScreen::chooseLanguage()
{
    // The scene stays on show here, so only its texts are redone.
    if (row_.chooser == PrizeScene::Chooser::inPlace) {
        showChangeLanguage(app, view(), "", [this] { updateText(); });
        return;
    }
    if (isCommon())
        app._lastScene = name();
    enter(scenes::languageChooser);
}

void PrizeScreen::leaveFor(const std::string& scene)
{
    if (isCommon())
        removeSelf();
    // Removing the game before entering it makes it start afresh. The one row that asks for this
    // has no Home button, so the scene given here is always the game.
    if (row_.closeRestartsGame)
        stage.scenes.remove(scene);
    enter(scene);
}

} // namespace app
