/*
 * Gives the scenes their shared names and declares the functions that register them. A define
 * function ties a name to a screen, and other code then enters the scene through the same
 * constant, so the two cannot drift apart. The strings are the identifiers themselves: changing
 * one changes the name for both the registration and the callers that use the constant.
 * defineScenes() is the single entry point that calls the functions declared below it.
 */
#pragma once

namespace app {

// A declaration is enough, since App is only passed by reference here; this spares includers the
// full app header.
class App;

/// The scenes that are entered from outside their own folder.
namespace scenes {
// With auto these are const char* and not std::string, so == between two of them compares
// addresses. Convert one side to a string to compare the text.
inline constexpr auto splash = "sceneSplash";
inline constexpr auto languageChooser = "sceneChangelanguage";
inline constexpr auto gameInformation = "infoPedagogical";

inline constexpr auto hub = "meta/sceneMeta";
inline constexpr auto information = "meta/sceneInformation";
inline constexpr auto howItWorks = "meta/sceneHowitworks";
inline constexpr auto parentalGate = "meta/parentalGate/sceneOverlayParentalGate";
inline constexpr auto options = "sceneOverlayMenuOptions";
inline constexpr auto rate = "sceneOverlayRate";
inline constexpr auto signUp = "sceneOverlayRegister";

inline constexpr auto commonPrize = "prizes/scenePrizeCommon";
inline constexpr auto gallery = "prizes/scenePrizes";

inline constexpr auto gamesMenu = "zavu/sceneMenu";
inline constexpr auto boingMenu = "zavu/boing/sceneMenu";
inline constexpr auto boing = "zavu/boing/sceneMain";
inline constexpr auto draw = "zavu/draw/scenePlay";
inline constexpr auto drawHelp = "zavu/draw/sceneIntro";
inline constexpr auto drawLevelUp = "zavu/draw/sceneProgress";
inline constexpr auto count = "zavu/count/sceneLevel";
inline constexpr auto countLevelUp = "zavu/count/sceneProgressCount";
inline constexpr auto puzzle = "zavu/puzzle/scenePuzzle";
inline constexpr auto puzzleLevel3 = "zavu/puzzle/scenePuzzleLevel3";
inline constexpr auto puzzleLevelUp = "zavu/puzzle/sceneProgressPuzzle";
inline constexpr auto memory = "zavu/memory/sceneMemory";
inline constexpr auto memoryLevelUp = "zavu/memory/sceneProgress";
inline constexpr auto memoryPrize = "zavu/memory/scenePrize";

inline constexpr auto flashcardsMenu = "flashcards/sceneMenu";
inline constexpr auto storyMenu = "story/menuStory";
// The story maker's way in from outside. The scenes behind it have their names in storyScreen.hpp,
// as only its own folder enters them.
inline constexpr auto storySplash = "story/shake/sceneSplash";
inline constexpr auto utilitiesMenu = "utilities/menuUtilities";
inline constexpr auto sleepAid = "utilities/dozzle/sceneMain";
} // namespace scenes

/// Makes every scene known to the scene manager.
void defineScenes(App& app);

// Each of these stands at the end of its scene's source file, which keeps the scene's class to itself.

void defineSplash(App& app);
void defineLanguageChooser(App& app);
void defineGameInformation(App& app);

void defineHub(App& app);
void defineParentalGate(App& app);
void defineOptionsOverlay(App& app);
void defineRatePrompt(App& app);
void defineSignUp(App& app);
void defineParentsPages(App& app);

void defineStoryMenu(App& app);
void defineStorySplash(App& app);
// Registers under story::stageScene, which is not among the names above.
void defineStoryMaker(App& app);
// Registers a help overlay under story::introOverlay, through defineHelpOverlay() and not
// app.define().
void defineStoryIntro(App& app);
void defineFinishedStory(App& app);
void defineStoryLanguagePicker(App& app);

void definePrizeScenes(App& app);
void defineGallery(App& app);
void defineLevelUpOverlays(App& app);

void defineGamesMenu(App& app);
void defineComingSoon(App& app);

void defineCoordinationMenu(App& app);
void defineCoordinationGame(App& app);

void definePuzzle(App& app);
void definePuzzleLevel3(App& app);
void definePuzzleBench(App& app);

void defineCountingGame(App& app);
void defineCountingTestOverlay(App& app);

void defineMemoryGame(App& app);
void defineMemoryPrizeOverlay(App& app);

void defineDrawingGame(App& app);
void defineDrawingHelp(App& app);

void defineFlashcardsMenu(App& app);
void defineDecks(App& app);

void defineUtilitiesMenu(App& app);
void defineSleepAid(App& app);
void defineSleepTimer(App& app);
void defineVoiceRecorder(App& app);
void defineOwnTune(App& app);

} // namespace app
