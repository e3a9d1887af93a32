/*
 * Plays the flashcard decks on simulated time and compares the card in the middle, its caption and
 * the voice files with what is expected. The viewer ticks every five seconds: the first tick
 * voices the card already shown, later ones bring and voice the next, and the one after the last
 * card returns to the first in silence. Most checks therefore fall half a second after a tick.
 * Reading the sounds also empties their list, so each check covers the time since the one before.
 */
#include "player.hpp"

#include <malloc.h>

namespace tests {
namespace {

constexpr auto animals = "flashcards/animals/sceneMenu";
constexpr auto colors = "flashcards/colors/sceneMenu";

// The id names the voice file and the frame names the picture; they differ for some cards, such as
// strawberry and strewberry. An empty english means that the card has no caption.
struct Card {
    std::string id;
    std::string frame;
    std::string english;
};

// The cards of each deck in the order in which they appear.
const std::map<std::string, std::vector<Card>> decks{
    {"abc", {{"A", "A"}, {"B", "B"}, {"C", "C"}}},
    {"animals", {{"dog", "dog", "Dog"}, {"cat", "cat", "Cat"}, {"bird", "bird", "Bird"}}},
    {"body", {{"face", "face", "Face"}, {"eyes", "eyes", "Eyes"}, {"nose", "nose", "Nose"}}},
    {"christmas",
     {{"star", "star", "Star"},
      {"christmastree", "tree", "Christmas tree"},
      {"ornaments", "ornaments", "Ornaments"}}},
    {"colors", {{"red", "red", "Red"}, {"blue", "blue", "Blue"}, {"green", "green", "Green"}}},
    {"food",
     {{"apple", "apple", "Apple"},
      {"banana", "banana", "Banana"},
      {"strawberry", "strewberry", "Strawberry"}}},
    {"numbers", {{"1", "_1"}, {"2", "_2"}, {"3", "_3"}}},
    {"shapes",
     {{"square", "square", "Square"}, {"triangle", "triangle", "Triangle"}, {"circle", "circle", "Circle"}}},
    {"transports",
     {{"car", "car", "Car"}, {"motorcycle", "motorcycle", "Motorcycle"}, {"bike", "bike", "Bike"}}},
};

/// The frame of the card that stands in the middle of the screen.
std::string shownCard(const Player& player)
{
    // Scrolling items include cards that wait beside the screen, so the position decides: less
    // than one unit from the point 10 below the centre.
    for (const Seen& seen : player.look())
        if (seen.scrolls && (seen.at - player.app.center(0, 10)).length() < 1)
            return seen.name;
    return "nothing";
}

/// The animal on the screen, then those heard since the last call: "cat: cat cat".
std::string seenAndHeard(Player& player)
{
    std::string line = shownCard(player) + ":";
    // For snd/flashcards/animals/en_dog.mp3 the stem is en_dog, and dropping three characters
    // leaves dog. This fits any two-letter language code, but not other sounds, such as a button's
    // click.
    for (const std::filesystem::path sound : player.sounds())
        line += " " + sound.stem().string().substr(std::string("en_").size());
    return line;
}

void swipe(Player& player, double distance)
{
    // A positive distance moves the finger to the left, which leads forward in the deck: 151 goes
    // from x 600 to 449.
    player.drag({600, 400}, {600 - distance, 400}, 2);
}

std::string voiceFile(const std::string& deck, const std::string& language, const Card& card)
{
    // The abc deck is voiced in English for all languages. The code IN is written small except for
    // numbers: the dog is in_dog.mp3, but the number 1 is IN_1.mp3.
    const std::string code = deck == "abc" ? "en" : (language == "IN" && deck != "numbers" ? "in" : language);
    return "snd/flashcards/" + deck + "/" + code + "_" + card.id + ".mp3";
}

void expectCaption(const Player& player, const Card& card)
{
    if (card.english.empty()) {
        EXPECT_THAT(player.texts(), IsEmpty());
    } else if (player.app.language == "en") {
        EXPECT_THAT(player.texts(), ElementsAre(card.english));
    } else {
        // The translated words are not compared here. The caption is the last thing drawn, and it
        // must be a single text with all its glyphs that begins to the right of the language
        // button.
        const Seen caption = player.look().back();
        EXPECT_THAT(player.texts(), SizeIs(1));
        EXPECT_EQ(caption.missingGlyphs, 0);
        EXPECT_GT(caption.bounds().x, player.find("btnLanguage").bounds().right());
    }
}

TEST(DeckViewer, RunsEveryDecksCycleWithCaptionAndVoiceInEveryLanguage)
{
    Strings codes{"sw"};
    for (const auto& language : app::languages)
        codes.emplace_back(language.code);

    for (const auto& code : codes) {
        Player player(scenes::hub, {.language = code});
        for (const auto& [deck, cards] : decks) {
            SCOPED_TRACE(Message() << deck << " in " << code);
            player.enter("flashcards/" + deck + "/sceneMenu");
            // Puts the checks half a second behind the ticks: the cards are checked at 5.5, 10.5
            // and 15.5 seconds, and the return to the first at 20.5.
            player.wait(500);
            expectCaption(player, cards.front());
            for (const Card& card : cards) {
                // Proves that no voice was heard before the first tick, nor a second time after
                // the check of the card before.
                EXPECT_THAT(player.sounds(), IsEmpty());
                player.wait(5000);
                EXPECT_EQ(shownCard(player), card.frame);
                expectCaption(player, card);
                EXPECT_THAT(player.sounds(), ElementsAre(voiceFile(deck, code, card)));
            }
            player.wait(5000);
            EXPECT_EQ(shownCard(player), cards.front().frame);
        }
    }
}

// A tick leaves the index on the next card, and a swipe or tap starts from that index, not from
// the card on show. After 1000 ms no tick has come, so a tap voices the dog. After 6000 ms the dog
// is still shown, but the index is on the cat, so a tap brings the cat and a forward swipe the
// bird.
TEST(DeckViewer, WorksFromAnIndexThatRunsOneAheadOfTheCardAfterATick)
{
    struct Case {
        double startsAt;
        std::vector<double> swipes;
        /// Right after the last swipe, and then every five seconds.
        Strings expected;
    };
    constexpr double tap = 0;
    // One unit more than a swipe needs. The case with 150 is expected to end just like a tap.
    constexpr double forward = 151;
    constexpr double backward = -151;
    const Strings fromTheDog{"dog: dog", "dog: dog", "cat: cat", "bird: bird", "dog:", "dog: dog"};
    const Strings fromTheCat{"cat: cat", "cat: cat", "bird: bird", "dog:", "dog: dog"};
    // A swipe that lands on the last card voices it twice and stops the deck there: three more
    // checks, five seconds apart, find the bird and no sound.
    const Strings resting{"bird: bird bird", "bird:", "bird:", "bird:"};
    // Going beyond the last card returns to the first without a voice, and the normal cycle
    // follows.
    const Strings restarted{"dog:", "dog: dog", "cat: cat", "bird: bird", "dog:"};

    for (const auto& [startsAt, swipes, expected] : std::vector<Case>{
             {1000, {tap}, fromTheDog},
             {1000, {backward}, fromTheDog},
             {1000, {forward - 1}, fromTheDog},
             {1000, {forward}, fromTheCat},
             {6000, {tap}, fromTheCat},
             {6000, {forward}, resting},
             {6000, {backward}, fromTheDog},
             {16000, {tap}, restarted},
             {16000, {forward}, restarted},
             {16000, {backward}, resting},
             {6000, {forward, tap}, resting},
             {6000, {forward, forward}, restarted},
             {6000, {forward, backward}, fromTheCat},
         }) {
        Player player(animals);
        player.wait(startsAt);
        for (const double distance : swipes) {
            // Clears the sounds of earlier swipes, so that the first line holds just those that
            // follow the last one.
            player.forgetEvents();
            swipe(player, distance);
            player.wait(500);
        }
        Strings happened;
        while (happened.size() < expected.size()) {
            happened.push_back(seenAndHeard(player));
            player.wait(5000);
        }
        EXPECT_EQ(happened, expected) << PrintToString(swipes) << " at " << startsAt;
    }
}

TEST(DeckViewer, WaitsUnderAFingerAndGoesOnWhenAnotherTakesOver)
{
    Player player(animals);
    // The deck must not move on while this finger is down: 30 seconds would otherwise bring six
    // ticks.
    player.down({600, 400});
    player.move({300, 400});
    player.wait(30000);
    EXPECT_THAT(player.sounds(), IsEmpty());

    // The second finger ends the wait though the first was not lifted. The card is still the dog
    // after half a second, and the next 10 seconds bring two ticks, which voice the dog and the
    // cat.
    player.down({600, 50}, 1);
    player.wait(500);
    EXPECT_EQ(seenAndHeard(player), "dog:");
    player.wait(10000);
    EXPECT_EQ(seenAndHeard(player), "cat: dog cat");
}

TEST(DeckViewer, KeepsTheSpeakerOffUntilItIsEnteredFromTheMenuAgain)
{
    Player player(animals);
    player.tap("btnSpeaker");
    // Six ticks: dog, cat, bird, the silent return to the dog, dog again and cat.
    player.wait(30500);
    EXPECT_EQ(seenAndHeard(player), "cat:");

    player.tap("btnLanguage");
    EXPECT_THAT(player.sounds(), IsEmpty());
    player.chooseLanguage("deutsch");
    player.forgetEvents();
    // Coming back from the language chooser starts the deck anew, so the first tick leaves the dog
    // on show, now with its German caption. The speaker stays off.
    player.wait(5500);
    EXPECT_THAT(player.texts(), ElementsAre("Hund"));
    EXPECT_EQ(seenAndHeard(player), "dog:");
    EXPECT_TRUE(player.sees("btnSpeakerOff"));

    // Leaving for the menu and opening the tile again is what turns the voice back on, in the
    // language chosen before.
    player.tap("btnBackRed");
    player.openTile("img/flashcards/icons/imgAnimals.png");
    player.forgetEvents();
    player.wait(5000);
    EXPECT_THAT(player.sounds(), ElementsAre("snd/flashcards/animals/de_dog.mp3"));
}

TEST(DeckViewer, FallsSilentWhenItIsLeft)
{
    Player player(animals);
    player.tap("btnLanguage");
    player.wait(30000);
    EXPECT_EQ(player.scene(), scenes::languageChooser);
    player.back();
    EXPECT_EQ(player.scene(), animals);

    player.back();
    player.wait(30000);
    EXPECT_EQ(player.scene(), scenes::flashcardsMenu);
    // Nothing has read the sounds until here, so this covers the time in the chooser as well as
    // the time in the menu.
    EXPECT_THAT(player.sounds(), IsEmpty());
}

TEST(DeckViewer, GoesOnSilentlyInAnUnknownLanguageAndWithSoundsOff)
{
    Player foreign(animals, {.language = "fi"});
    foreign.wait(10500);
    // The cat at 10.5 seconds shows that missing voice files do not hold up the deck. Its caption
    // falls back to English.
    EXPECT_EQ(seenAndHeard(foreign), "cat:");
    EXPECT_THAT(foreign.texts(), ElementsAre("Cat"));

    Player muted(colors);
    muted.wait(5000);
    muted.app.mute();
    muted.wait(5500);
    // The red that was heard comes from the tick at 5 seconds, before the muting. The blue card
    // still arrives, but without its voice.
    EXPECT_EQ(seenAndHeard(muted), "blue: red");
    EXPECT_THAT(muted.logs(), ElementsAre("sounds enabled: true", "sounds enabled: false"));
}

TEST(DeckViewer, DoesNotCutOffTheFootOfTheTallestCards)
{
    for (const auto& [deck, frame, time] : {std::tuple{"abc", "C", 15500}, {"christmas", "tree", 10500}}) {
        Player player(("flashcards/" + std::string(deck) + "/sceneMenu").c_str());
        player.wait(time);
        const Seen card = player.find(frame);
        EXPECT_EQ(card.at, (Point{600, 410}));
        const double underThePicture = frame == std::string("C") ? 795 : 600;
        // The point lies 8 units above the lower edge of the card. White there would mean that the
        // foot of the picture is missing.
        EXPECT_NE(player.pixelAt({underThePicture, card.bounds().bottom() - 8}), 0xffffffU) << frame;
    }
}

TEST(DeckViewer, HoldsOnePairOfVeilsAndNoMoreMemoryAfterAnHour)
{
    Player player(colors);
    const auto memoryAfter = [&](int minutes) {
        for (int minute = 0; minute < minutes; ++minute) {
            player.wait(60000);
            player.paint();
            // The recorded events would otherwise pile up and count as memory of the app.
            player.forgetEvents();
        }
        return mallinfo2().uordblks;
    };
    // The first minute lets every card appear before the measurement, so what was loaded once does
    // not count as growth. The other 59 minutes may add less than 100,000 bytes.
    const auto afterAMinute = memoryAfter(1);
    EXPECT_LT(memoryAfter(59), afterAMinute + 100'000);

    // An hour holds 720 ticks, which is 180 whole cycles of four. The red card is back in the
    // middle, and the blue one waits 800 units to its right.
    EXPECT_EQ(player.find("blue").at.x, 1400);
    // One rectangle in the middle and one veil at each side. More would mean that the veils pile
    // up as the deck goes round.
    EXPECT_THAT(player.findAll("rect"),
                ElementsAre(Field(&Seen::at, Point{600, 400}), Field(&Seen::at, Point{0, 380}),
                            Field(&Seen::at, Point{1200, 380})));
}

} // namespace
} // namespace tests
