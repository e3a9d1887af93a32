#pragma once

#include "app/scenes.hpp"
#include "driver/harness.hpp"

#include <gmock/gmock.h>

namespace tests {

using driver::Json;
using driver::Options;
using driver::Seen;
using engine::Point;
using Strings = std::vector<std::string>;
using namespace testing;
namespace scenes = app::scenes;

/// A settings document with which the hub shows neither of its prompts.
inline const Json noPrompts{{"rate", {{"timesShowPopup", 100000}, {"times", 0}}},
                            {"register", {{"registered", true}}}};

/// The codes of the languages that can be chosen, and of Swahili, which a device may report.
Strings everyLanguage();

/// A documents folder that outlives the apps started in it.
class Installation {
public:
    /// Null for a fresh install.
    explicit Installation(const Json& settings = noPrompts);

    Options with(Options options = {}) const;
    std::filesystem::path pathOf(const std::string& name) const { return folder_.path() / name; }

private:
    driver::TemporaryFolder folder_;
};

/// The harness with eyes: it finds things by frame name, file path, text or shape.
/// The test fails if the app missed a resource.
class Player : private Installation, public driver::Harness {
public:
    /// Stops on the splash. `settings` is the stored document, unless the options name a folder.
    explicit Player(const Options& options = {}, const Json& settings = noPrompts);
    /// Goes through the hub into a scene, and forgets the events up to the hub.
    explicit Player(const char* scene, const Options& options = {}, const Json& settings = noPrompts);
    ~Player();

    /// From the bottom up.
    std::vector<Seen> findAll(const std::string& name) const;
    /// The topmost; throws if there is none.
    Seen find(const std::string& name) const;
    bool sees(const std::string& name) const { return !findAll(name).empty(); }
    Strings texts() const;
    /// The colour of the screen at a point, as 0xRRGGBB.
    std::uint32_t pixelAt(Point point);

    using Harness::tap;
    void tap(const std::string& name) { tap(find(name).at); }
    /// Moves in a straight line, a frame for each step, and lifts the finger.
    void drag(Point from, Point to, int steps = 10);
    /// Swipes a section menu's strip on to a tile, and taps that.
    void openTile(const std::string& name);
    /// Scrolls the open language chooser to a tile, and taps that.
    void chooseLanguage(const std::string& tile);
    /// Types the right word into the open gate and waits for its action.
    void passGate();

    /// The events of a kind that have not been taken yet.
    std::vector<Json> take(const std::string& kind);
    Strings sounds() { return Json(take("sound")); }
    Strings analytics() { return Json(take("analytics")); }
    Strings logs() { return Json(take("log")); }
    void forgetEvents();
    /// "data.json" as it is on disk.
    Json saved() const;

private:
    std::vector<driver::Event> events_;
};

} // namespace tests

namespace engine {
void PrintTo(const Point& point, std::ostream* out); // NOLINT(readability-identifier-naming)
void PrintTo(const Size& size, std::ostream* out);   // NOLINT(readability-identifier-naming)
} // namespace engine
