/*
 * Shows the finished story as five pictures, one per stage, below a heading by a fire. The
 * pictures are the snapshots that StoryMaker saved, found through the same
 * StoryStage::pictureFile() names. create() builds the fixed page, and the second phase of show()
 * adds the pictures, so they appear once the scene is in place.
 */
#include "app/lib/helpers.hpp"
#include "app/story/shake/storyItems.hpp"
#include "app/story/shake/storyScreen.hpp"

namespace app {
namespace {

/// A wider heading would run into the fire.
constexpr double headingWidth = 264;
constexpr Size pictureSize{350, 200};
/// From the centre, in the order of the stages.
constexpr std::array<Point, story::stages.size()> picturePlaces{
    {{-370, 80}, {0, 80}, {370, 80}, {-180, 280}, {180, 280}}};

class FinishedStory : public story::StoryScreen {
public:
    using StoryScreen::StoryScreen;

private:
    void create() override
    {
        addPage();
        addImage(view(), mainFrame("fire"), center(140, -80)).alpha = 0.8;
        addPhrase();
        // The same heading in faint black, 3 to the right and 5 lower, serves as a shadow. It is
        // added first so that the blue one lies on top.
        addHeading(_myColors.negro.withAlpha(0.2), center(3, -75));
        addHeading(_myColors.azul, center(0, -80));
        addCornerButtons();
    }

    void show(Phase phase) override
    {
        app._lastScene = scenes::storyMenu;
        if (phase == Phase::will)
            return;
        // The index pairs a stage with its place, so both tables must keep the same order.
        for (std::size_t i = 0; i < story::stages.size(); ++i)
            addKeptCard(story::stages.at(i).pictureFile(), center() + picturePlaces.at(i));
        app.analytics.logEvent("Screen: Talespin - Your Story");
    }

    void hide(Phase phase) override
    {
        if (phase == Phase::did)
            removeSelf();
    }

    void addHeading(Color color, Point place)
    {
        addText(view(), allToUpper(app.text(story::_txt, "yourstory")),
                {.font = app._chalkboardBold, .size = 40, .color = color, .maxWidth = headingWidth}, place);
    }

    void addKeptCard(const std::string& file, Point place)
    {
        // A picture that cannot be loaded leaves its place empty and is logged; the others are
        // still shown.
        if (const auto picture = stage.library.document(file))
            addImage(view(), *picture, place).scaleTo(pictureSize);
        else
            app.device.log.write("Cannot show " + file);
    }
};

} // namespace

void defineFinishedStory(App& app)
{
    app.define<FinishedStory>(story::resultScene);
}

} // namespace app
