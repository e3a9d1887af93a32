/*
 * Builds the parts that the story maker's pages share: the white page with its banner, the phrase
 * and the corner buttons. Screens call addPage() first, so that what they add later lies over the
 * backdrop.
 */
#include "app/story/shake/storyScreen.hpp"

namespace app::story {

Picture StoryScreen::mainFrame(const std::string& name) const
{
    return loadSheet("story/shake/main_tp", "story/shake/img/tp_main.png")[name];
}

void StoryScreen::addPage()
{
    addBackdrop(view(), _myColors.blanco);
    Image& banner = addBanner(view(), stage.library.image("story/shake/img/bgIn.png"), top(0));
    banner.yScale = banner.xScale; // It holds the logo, which must keep its shape.
}

void StoryScreen::addPhrase()
{
    const device::Info& info = app.device.info;
    // An iPhone with 960 pixels in height or fewer gets the phrase at -210; one with 1136 gets
    // -180, as does Android.
    const bool isTallPhone = info.model == "iPhone" && info.pixelHeight > 960;
    addPhrase(info.isAndroid() || isTallPhone ? -180 : -210);
}

void StoryScreen::addPhrase(double dy)
{
    addText(view(), app.text(_txt, "phrase"), {.size = 30, .color = _myColors.rojoClaro}, center(0, dy));
}

void StoryScreen::addCornerButtons()
{
    addButton(view(), mainFrame("btnLanguage"), mainFrame("btnLanguageOver"), bottomRight(10, 10),
              withClick([this] { enter(scenes::languageChooser); }));
    // On this store the bottom left corner stays empty.
    if (app._myData.store() != "samsung")
        addButton(view(), mainFrame("btnMoreZavu"), mainFrame("btnMoreZavuOver"), bottomLeft(20, 20),
                  withClick([this] { openGate(5); }));
    addButton(view(), mainFrame("btnHomeDefault"), mainFrame("btnHomeOver"), bottomRight(120, 10),
              withClick([this] { enter(scenes::hub); }));
}

} // namespace app::story
