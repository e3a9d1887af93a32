/*
 * Turns one line of text into calls on a Harness and the outcome into JSON. runCommand takes the
 * first word as the name, looks it up in a table and gives the handler the same Arguments, which
 * then hold just what follows. Handlers read and check their words before they act, and report
 * trouble by throwing, which runCommand turns into an answer with "error". A successful command is
 * answered with the scene, the overlay, the looping sounds and the events that were still waiting.
 */
#include "driver/commands.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

namespace driver {
namespace {

/// The words after a command. Whatever is wrong with them throws before anything has changed.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Empty at the end of the line, so a blank line ends up as an unknown command.
    std::string word()
    {
        std::string word;
        words_ >> word;
        return word;
    }

    std::string rest()
    {
        std::string rest;
        // Leading blanks go, inner ones stay, so typed text and file names may contain spaces.
        std::getline(words_ >> std::ws, rest);
        return rest;
    }

    double number()
    {
        double number = 0;
        if (!(words_ >> number))
            throw std::invalid_argument("a number is missing");
        return number;
    }

    void end()
    {
        if (!rest().empty())
            throw std::invalid_argument("too many words");
    }

private:
    std::istringstream words_;
};

template <void (Harness::*Phase)(Point, int)>
void touch(Harness& harness, Arguments& arguments)
{
    // Braces fix the order of evaluation, so x is read before y.
    const Point at{arguments.number(), arguments.number()};
    const std::string finger = arguments.rest();
    (harness.*Phase)(at, finger.empty() ? 0 : Json::parse(finger).get<int>());
}

template <void (Harness::*Press)()>
void press(Harness& harness, Arguments& arguments)
{
    arguments.end();
    (harness.*Press)();
}

engine::Parameters parametersOf(const std::string& text)
{
    const Json values = text.empty() ? Json::object() : Json::parse(text);
    engine::Parameters parameters;
    // Asking for an object makes a list such as [1] throw. Numbers become int, so 2.7 arrives as
    // 2, and a value that is neither a number nor a string throws.
    for (const auto& [key, value] : values.get<Json::object_t>())
        parameters[key] = value.is_number() ? engine::Parameter(value.get<int>()) : value.get<std::string>();
    return parameters;
}

template <void (Harness::*Open)(const std::string&, engine::Parameters)>
void openScene(Harness& harness, Arguments& arguments)
{
    const std::string scene = arguments.word();
    const auto names = harness.stage.scenes.names();
    // Checked here so that a misspelt name is refused before the harness is asked to open it.
    if (std::ranges::find(names, scene) == names.end())
        throw std::invalid_argument("no such scene: " + scene);
    (harness.*Open)(scene, parametersOf(arguments.rest()));
}

void wait(Harness& harness, Arguments& arguments)
{
    const double time = arguments.number();
    arguments.end();
    if (time < 0)
        throw std::invalid_argument("time does not run backwards");
    harness.wait(time);
}

void tap(Harness& harness, Arguments& arguments)
{
    const Point at{arguments.number(), arguments.number()};
    arguments.end();
    harness.tap(at);
}

void answer(Harness& harness, Arguments& arguments)
{
    const double status = arguments.number();
    arguments.end();
    // Checked as a double, so 200.5 is refused rather than cut to 200.
    if (status < 0 || status > 999 || status != std::trunc(status))
        throw std::invalid_argument("that is no status");
    harness.answer(static_cast<int>(status));
}

void paint(Harness& harness, Arguments& arguments)
{
    arguments.end();
    harness.paint();
}

void shot(Harness& harness, Arguments& arguments)
{
    const std::string file = arguments.rest();
    // The flush brings a failed write to light while the stream's state is still being tested.
    if (!(std::ofstream(file, std::ios::binary) << harness.shot().toPng() << std::flush))
        throw std::invalid_argument("cannot write \"" + file + "\"");
}

/// Whole numbers are written without a fraction, and others without the noise of their last bits.
Json tidy(double number)
{
    // Three decimals are kept: 86.9999 becomes the integer 87, and 53.4996 becomes 53.5.
    const double rounded = std::round(number * 1000) / 1000;
    return rounded == std::trunc(rounded) ? Json(std::llround(rounded)) : Json(rounded);
}

Json toJson(const Seen& seen)
{
    const auto byte = [](double fraction) { return std::lround(fraction * 255); };
    // The kind is itself the key, as in {"frame": "btnBackRed"}.
    Json node{{seen.kind, seen.name},
              {"x", tidy(seen.at.x)},
              {"y", tidy(seen.at.y)},
              {"w", tidy(seen.size.width)},
              {"h", tidy(seen.size.height)},
              {"rotation", tidy(seen.rotation)},
              {"alpha", tidy(seen.alpha)},
              {"color", {byte(seen.color.red), byte(seen.color.green), byte(seen.color.blue)}}};
    if (seen.scrolls)
        node["scrolls"] = true;
    return node;
}

Json screenOf(const Harness& harness)
{
    // Starts as an array, so that an empty screen gives [] and not null.
    Json nodes = Json::array();
    for (const Seen& seen : harness.look())
        nodes.push_back(toJson(seen));
    return {{"W", tidy(harness.app.W)},
            {"H", tidy(harness.app.H)},
            {"language", harness.app.language},
            {"nodes", nodes}};
}

Json stateOf(Harness& harness)
{
    Json events = Json::array();
    // Draining the device means that each event is reported once.
    for (const auto& [kind, value] : harness.fake.takeEvents())
        events.push_back(Json::object({{kind, value}}));
    return {{"scene", harness.scene()},
            {"overlay", harness.overlay().empty() ? Json() : Json(harness.overlay())},
            {"looping", harness.fake.looping()},
            {"events", events}};
}

} // namespace

Json runCommand(Harness& harness, const std::string& line)
{
    static const std::map<std::string, void (*)(Harness&, Arguments&)> commands{
        {"wait", wait},
        {"down", touch<&Harness::down>},
        {"move", touch<&Harness::move>},
        {"up", touch<&Harness::up>},
        {"tap", tap},
        {"back", press<&Harness::back>},
        {"shake", press<&Harness::shake>},
        {"type", [](Harness& played, Arguments& arguments) { played.type(arguments.rest()); }},
        {"answer", answer},
        {"token", [](Harness& played, Arguments& arguments) { played.deliverToken(arguments.rest()); }},
        {"enter", openScene<&Harness::enter>},
        {"overlay", openScene<&Harness::showOverlay>},
        {"look", [](Harness&, Arguments& arguments) { arguments.end(); }},
        {"paint", paint},
        {"shot", shot},
    };
    Arguments arguments(line);
    const std::string name = arguments.word();
    if (!commands.contains(name))
        return {{"error", "no such command: " + name}};
    try {
        commands.at(name)(harness, arguments);
    } catch (const std::exception& error) {
        // Events recorded earlier stay with the device and appear in the next answer that
        // succeeds.
        return {{"error", error.what()}};
    }
    Json answer = stateOf(harness);
    // The handler of look merely refuses extra words; its nodes are added here.
    if (name == "look")
        answer.update(screenOf(harness));
    return answer;
}

} // namespace driver
