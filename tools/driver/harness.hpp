#pragma once

#include "app/app.hpp"
#include "driver/fakeDevice.hpp"
#include "engine/display/renderer.hpp"

namespace driver {

using engine::Point;

/// A picture, text or shape on the screen, in content units.
struct Seen : engine::Description {
    /// Its centre.
    Point at;
    /// Untrimmed, as scaled but not turned.
    engine::Size size;
    /// Around all that it paints.
    engine::Rect ink;
    double rotation = 0;
    double alpha = 1;
    bool scrolls = false;

    engine::Rect bounds() const
    {
        return {at.x - size.width / 2, at.y - size.height / 2, size.width, size.height};
    }
};

/// The real app without a display, on a virtual clock. Each input is followed by one frame.
class Harness {
public:
    /// Starts the app as `main` does and runs one frame.
    explicit Harness(const Options& options = {});

    void wait(double milliseconds);
    void down(Point at, int finger = 0) { touch(engine::TouchPhase::began, at, finger); }
    void move(Point at, int finger = 0) { touch(engine::TouchPhase::moved, at, finger); }
    void up(Point at, int finger = 0) { touch(engine::TouchPhase::ended, at, finger); }
    void tap(Point at);
    void back();
    void shake();
    /// Into the text field being edited.
    void type(const std::string& text);
    void press(device::EditKey key);
    /// Answers every open request; 0 is "no connection".
    void answer(int status, const std::string& text = "");
    void deliverToken(const std::string& token);
    void enter(const std::string& scene, engine::Parameters parameters = {});
    void showOverlay(const std::string& scene, engine::Parameters parameters = {});

    const std::string& scene() const { return stage.scenes.currentName(); }
    /// Empty while none is open.
    std::string overlay() const { return stage.scenes.overlayName(); }
    /// From the bottom up.
    std::vector<Seen> look() const;
    /// Brings the screen's pixels up to date, and returns the areas that this took painting.
    std::vector<engine::Rect> paint();
    /// The screen, painted.
    const engine::Surface& shot();

    FakeDevice fake;
    engine::Stage stage;
    app::App app;

private:
    void touch(engine::TouchPhase phase, Point at, int finger);

    engine::Renderer renderer_{stage};
    engine::Surface screen_;
    /// What `wait` has been asked for beyond whole frames.
    double unspentTime_ = 0;
};

} // namespace driver
