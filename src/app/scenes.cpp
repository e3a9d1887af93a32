/*
 * Registers the app's scenes by passing the same App to one define function per scene or group of
 * scenes, section by section. Where such a function is defined next to its screen, it ties a scene
 * name to a class or a builder, and the scene can then be entered by that name. A new scene needs
 * its function declared in scenes.hpp and called here.
 */
#include "app/scenes.hpp"

namespace app {

void defineScenes(App& app)
{
    defineSplash(app);
    defineLanguageChooser(app);
    defineGameInformation(app);

    defineHub(app);
    defineParentalGate(app);
    defineOptionsOverlay(app);
    defineRatePrompt(app);
    defineSignUp(app);
    defineParentsPages(app);

    defineStoryMenu(app);
    defineStorySplash(app);
    defineStoryMaker(app);
    defineStoryIntro(app);
    defineFinishedStory(app);
    defineStoryLanguagePicker(app);

    definePrizeScenes(app);
    defineGallery(app);
    defineLevelUpOverlays(app);

    defineGamesMenu(app);
    defineComingSoon(app);

    defineCoordinationMenu(app);
    defineCoordinationGame(app);

    definePuzzle(app);
    definePuzzleLevel3(app);
    definePuzzleBench(app);

    defineCountingGame(app);
    defineCountingTestOverlay(app);

    defineMemoryGame(app);
    defineMemoryPrizeOverlay(app);

    defineDrawingGame(app);
    defineDrawingHelp(app);

    defineFlashcardsMenu(app);
    defineDecks(app);

    defineUtilitiesMenu(app);
    defineSleepAid(app);
    defineSleepTimer(app);
    defineVoiceRecorder(app);
    defineOwnTune(app);
}

} // namespace app
