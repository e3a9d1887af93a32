/*
 * Gives tests a player who finds things on the screen by name and acts on them. Each lookup looks
 * at the stage anew and returns a snapshot, which later frames do not update. Events are drained
 * from the fake device into a list of the player's own, from which tests take them kind by kind.
 */
#include "player.hpp"

#include <fstream>

namespace tests {

Strings everyLanguage()
{
    Strings codes{"sw"};
    for (const auto& language : app::languages)
        codes.emplace_back(language.code);
    return codes;
}

Installation::Installation(const Json& settings)
{
    if (!settings.is_null())
        std::ofstream(pathOf("data.json")) << settings;
}

Options Installation::with(Options options) const
{
    if (options.documents.empty())
        options.documents = folder_.path();
    return options;
}

// Installation comes first among the bases, so the folder and its data.json exist before Harness
// starts the app, and are removed after the app is gone.
Player::Player(const Options& options, const Json& settings) : Installation(settings), Harness(with(options))
{
}

Player::Player(const char* scene, const Options& options, const Json& settings) : Player(options, settings)
{
    enter(scenes::hub);
    forgetEvents();
    if (this->scene() != scene)
        enter(scene);
}

Player::~Player()
{
    EXPECT_THAT(fake.missing(), IsEmpty());
}

std::vector<Seen> Player::findAll(const std::string& name) const
{
    auto nodes = look();
    std::erase_if(nodes, [&](const Seen& seen) { return seen.name != name; });
    return nodes;
}

Seen Player::find(const std::string& name) const
{
    const auto nodes = findAll(name);
    if (nodes.empty())
        throw std::runtime_error("there is no \"" + name + "\" on " + scene() + " " + overlay());
    return nodes.back();
}

Strings Player::texts() const
{
    Strings texts;
    for (const Seen& seen : look())
        if (seen.kind == "text")
            texts.push_back(seen.name);
    return texts;
}

std::uint32_t Player::pixelAt(Point point)
{
    const engine::Surface& screen = shot();
    const Point pixel = engine::letterbox(stage.contentSize, screen.size()).apply(point);
    return screen.row(static_cast<int>(pixel.y))[static_cast<int>(pixel.x)] & 0xffffffU;
}

void Player::drag(Point from, Point to, int steps)
{
    down(from);
    for (int step = 1; step <= steps; ++step)
        move(from + (to - from) * (static_cast<double>(step) / steps));
    up(to);
}

void Player::openTile(const std::string& name)
{
    // Swipes until the tile is no more than 1 to the right of the centre; after 20 swipes it is
    // tapped wherever it is.
    for (int page = 0; page < 20 && find(name).at.x > app._centerX + 1; ++page) {
        drag(app.center(200, 0), app.center(-200, 50));
        wait(100);
    }
    tap(name);
}

void Player::chooseLanguage(const std::string& tile)
{
    for (int swipe = 0; swipe < 20 && find(tile).at.x > app.W - 10; ++swipe) {
        down({900, 160});
        move({100, 160});
        // Resting before the lift keeps the swipe from ending in a flick, after which the list
        // would coast on.
        wait(200);
        up({100, 160});
    }
    tap(tile);
}

void Player::passGate()
{
    for (const char* key : {"r-on", "u-on", "k-on", "e-on"})
        tap(key);
    wait(1000);
}

std::vector<Json> Player::take(const std::string& kind)
{
    // New events go behind those left by earlier calls, so after sounds() the analytics are still
    // there, in order.
    std::ranges::move(fake.takeEvents(), std::back_inserter(events_));
    std::vector<Json> values;
    for (const auto& event : events_)
        if (event.kind == kind)
            values.push_back(event.value);
    std::erase_if(events_, [&](const driver::Event& event) { return event.kind == kind; });
    return values;
}

void Player::forgetEvents()
{
    // Both stores have to be emptied: what the device still holds and what take() left behind.
    fake.takeEvents();
    events_.clear();
}

Json Player::saved() const
{
    return Json::parse(stage.device.documents.read("data.json").value_or("null"));
}

} // namespace tests

namespace engine {

// GoogleTest finds these by the namespace of their argument, so they have to be in engine.
void PrintTo(const Point& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const Size& size, std::ostream* out)
{
    *out << size.width << " by " << size.height;
}

} // namespace engine
