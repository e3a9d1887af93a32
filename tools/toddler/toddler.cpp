/*
 * Drives the app with weighted random input and checks its promises as it goes. Every gesture and
 * outside event ends in run(), which logs the command, executes it on the harness and throws if it
 * fails or opens something outside before the gate is passed. Between turns play() also checks
 * that no medal is lost, and now and then that the hub can still be reached. Choices come from one
 * random sequence, so adding or reordering a draw changes what a seed plays.
 */
#include "toddler/toddler.hpp"

#include "app/scenes.hpp"
#include "driver/commands.hpp"

namespace driver {
namespace {

namespace scenes = app::scenes;

constexpr int longestWayToTheHub = 12;

void require(bool promise, const std::string& otherwise)
{
    if (!promise)
        throw std::runtime_error(otherwise);
}

// Joins all shown texts before searching, so other texts around the word do not matter.
bool showsTheRightWord(const Harness& harness)
{
    if (harness.overlay() != scenes::parentalGate)
        return false;
    std::string texts;
    for (const Seen& seen : harness.look())
        if (seen.kind == "text")
            texts += seen.name;
    return texts.find("RUKE") != std::string::npos; // A toast may lie above it.
}

} // namespace

// The player draws from the complement of the seed, while the harness gets the seed itself.
Toddler::Toddler(const Options& options, std::ostream& script)
    : harness_(options), random_(~options.seed), script_(script)
{
}

void Toddler::play(int inputs)
{
    // run() does the counting, and waits and paints are free. One turn may add several inputs, so
    // the total can pass the limit.
    while (inputs_ < inputs) {
        act();
        if (oneIn(3))
            run("wait " + std::to_string(random_.between(0, oneIn(6) ? 5500 : 500)));
        if (oneIn(40))
            actAsTheOutsideWorld();
        if (oneIn(100))
            run("paint");
        if (oneIn(300))
            walkToTheHub();
        checkMedals();
    }
    walkToTheHub();
}

Point Toddler::anywhere()
{
    return {double(random_.between(0, int(harness_.app.W))), double(random_.between(0, int(harness_.app.H)))};
}

Point Toddler::target()
{
    auto shown = harness_.look();
    const auto screen = engine::Rect::of(harness_.stage.contentSize);
    // Left as likely as the rest, the ways out would end every game within a few taps.
    const bool staysHere = !oneIn(5);
    std::erase_if(shown, [&](const Seen& seen) {
        static const std::set<std::string> waysOut{"btnBackRed", "btnHome", "btnLanguage", "btnPedagogic"};
        return !screen.contains(seen.at) || (staysHere && waysOut.contains(seen.name));
    });
    if (shown.empty() || oneIn(5))
        return anywhere();
    return shown[random_.between(0, static_cast<int>(shown.size()) - 1)].at;
}

void Toddler::act()
{
    const int choice = random_.between(1, 100);
    const Point at = target();
    if (choice <= 50) {
        touch("tap", at);
    } else if (choice <= 60) {
        touch("tap", at);
        touch("tap", at);
    } else if (choice <= 82) {
        drag();
    } else if (choice <= 94) {
        // "down" is listed twice among four, so fingers are pressed more often than lifted and
        // some stay down across turns.
        constexpr std::array phases{"down", "down", "move", "up"};
        touch(phases.at(random_.between(0, 3)), at, random_.between(1, 2));
    } else {
        run(choice <= 97 ? "shake" : "back");
    }
}

void Toddler::drag()
{
    const Point from = target();
    const Point to = oneIn(2) ? target() : anywhere();
    const int steps = random_.between(1, 6);
    touch("down", from);
    for (int step = 1; step <= steps; ++step) {
        // With 3 steps from x = 100 to x = 400 the moves land on 200, 300 and 400.
        touch("move", from + (to - from) * (double(step) / steps));
        // A whole other action may interrupt the drag, even another drag.
        if (oneIn(30))
            act();
    }
    touch("up", to);
}

void Toddler::actAsTheOutsideWorld()
{
    if (harness_.overlay() == scenes::parentalGate) {
        for (const char* key : {"r-on", "u-on", "k-on", "e-on"})
            tapIfShown(key);
    } else if (harness_.scene() == scenes::count && harness_.overlay().empty()) {
        run(std::string("enter ") + scenes::commonPrize); // Thirty right answers are beyond chance.
    } else {
        constexpr std::array commands{"answer 200", "answer 500", "answer 0", "type ñ\"\\", "token abc"};
        run(commands.at(random_.between(0, commands.size() - 1)));
    }
}

void Toddler::walkToTheHub()
{
    // Waits before each try, longer on the splash. With an overlay open, or no home button shown,
    // it goes back instead. A thirteenth step throws.
    for (int step = 0; harness_.scene() != scenes::hub; ++step) {
        require(step < longestWayToTheHub, "the hub cannot be reached from " + harness_.scene());
        run(harness_.scene() == scenes::splash ? "wait 5000" : "wait 600");
        if (!harness_.overlay().empty() || !tapIfShown("btnHome"))
            run("back");
    }
}

bool Toddler::tapIfShown(const std::string& name)
{
    const auto shown = harness_.look();
    const auto found = std::ranges::find(shown, name, &Seen::name);
    if (found != shown.end())
        touch("tap", found->at);
    return found != shown.end();
}

void Toddler::touch(const std::string& phase, Point at, int finger)
{
    run(phase + " " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)) +
        (finger == 0 ? "" : " " + std::to_string(finger)));
}

void Toddler::run(const std::string& command)
{
    // std::endl flushes, so the command is already in the file if running it crashes the process.
    script_ << command << std::endl;
    inputs_ += command.starts_with("wait") || command == "paint" ? 0 : 1;
    // Must be read before the command runs, since that command may itself change the overlay.
    const bool gateIsPassed = showsTheRightWord(harness_);
    const Json answer = runCommand(harness_, command);
    require(!answer.contains("error"), answer.dump());
    for (const Json& event : answer["events"])
        if (event.contains("url") || event.contains("store") || event.contains("mail"))
            require(gateIsPassed, "opened without the gate: " + event.dump());
    require(harness_.fake.missing().empty(), Json(harness_.fake.missing()).dump());
    screensSeen_.insert(harness_.overlay().empty() ? harness_.scene() : harness_.overlay());
}

void Toddler::checkMedals()
{
    const Json prizes =
        Json::parse(harness_.stage.device.documents.read("data.json").value_or("")).at("prizes");
    for (const auto& [name, won] : prizes.items()) {
        // A medal once seen as won has to stay true in the saved data; one not yet won may have
        // any value.
        require(won == true || !medals_.contains(name), "the medal " + name + " was lost");
        if (won == true)
            medals_.insert(name);
    }
}

} // namespace driver
