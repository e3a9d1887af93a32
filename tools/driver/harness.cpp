/*
 * Runs the app on a fake device in virtual time, one stage.step() per frame. Each input is passed
 * on and followed by a step, so its effects can be seen when the call returns. look() flattens the
 * stage into a list of what is visible, while paint() and shot() draw it without moving the clock.
 */
#include "driver/harness.hpp"

#include "app/config.hpp"
#include "app/scenes.hpp"
#include "engine/display/ink.hpp"
#include "engine/widgets/scroller.hpp"

#include <cmath>
#include <numbers>

namespace driver {
namespace {

Seen see(const engine::DisplayItem& item)
{
    const engine::Node& node = *item.node;
    const engine::Transform& transform = item.brush.toPixels;
    // The lengths of the matrix columns give the scale whatever the turn: with xx 0 and yx 2, a
    // width of 50 is seen as 100.
    Seen seen{node.describe(),
              transform.apply(node.size().center()),
              {node.size().width * std::hypot(transform.xx, transform.yx),
               node.size().height * std::hypot(transform.xy, transform.yy)}};
    seen.ink = transform.boundsOf(node.inkArea());
    seen.alpha = item.brush.alpha * seen.color.alpha;
    seen.rotation = node.rotation;
    for (const engine::Group* group = node.parent(); group != nullptr; group = group->parent()) {
        seen.rotation += group->rotation;
        seen.scrolls = seen.scrolls || dynamic_cast<const engine::Scroller*>(group) != nullptr;
    }
    return seen;
}

/// A stroke is seen as its segments, with a dot at each of its points.
void seeStrokes(const engine::Ink& ink, const engine::Brush& brush, std::vector<Seen>& nodes)
{
    const double width = ink.penWidth();
    for (const auto& mark : ink.marks()) {
        const Point to = brush.toPixels.apply(mark.to);
        const Point way = to - brush.toPixels.apply(mark.from);
        const double angle = std::atan2(way.y, way.x) * 180 / std::numbers::pi;
        // A mark that ends where it began has no direction and leaves just its dot.
        if (way != Point{})
            nodes.push_back(
                {{"shape", "line", ink.color()}, to - way * 0.5, {way.length(), width}, angle, brush.alpha});
        nodes.push_back({{"shape", "circle", ink.color()}, to, {width, width}, 0, brush.alpha});
    }
}

} // namespace

Harness::Harness(const Options& options)
    : fake(options),
      stage(fake.device(), app::displayFor(fake.device().info), engine::Random(options.seed)),
      app(stage)
{
    // The microphone reads the stage's clock through this, so the harness must stay where it is in
    // memory.
    fake.microphone.now = [this] { return stage.clock.now(); };
    app.start();
    stage.step();
    fake.network().endProbes();
}

void Harness::wait(double milliseconds)
{
    unspentTime_ += milliseconds;
    // What does not fill a frame is kept for the next wait: if a frame took 20 ms, two waits of 30
    // would run one frame and then two. The 1e-6 saves a frame that rounding left a hair short.
    const auto frames = static_cast<std::int64_t>(unspentTime_ / engine::Clock::stepTime + 1e-6);
    unspentTime_ -= static_cast<double>(frames) * engine::Clock::stepTime;
    for (std::int64_t frame = 0; frame < frames; ++frame)
        stage.step();
}

void Harness::tap(Point at)
{
    down(at);
    up(at);
}

void Harness::back()
{
    stage.releaseBackKey();
    stage.step();
}

void Harness::shake()
{
    stage.shake();
    stage.step();
}

void Harness::type(const std::string& text)
{
    stage.textInput.type(text);
    stage.step();
}

void Harness::press(device::EditKey key)
{
    stage.textInput.press(key);
    stage.step();
}

void Harness::answer(int status, const std::string& text)
{
    fake.network().answer({status, text});
    stage.step();
}

void Harness::deliverToken(const std::string& token)
{
    fake.network().deliver({device::Notification::remoteRegistration, token});
    stage.step();
}

void Harness::enter(const std::string& scene, engine::Parameters parameters)
{
    // The splash goes through the app, and parameters are not passed on to it.
    if (scene == app::scenes::splash)
        app.enterSplash();
    else
        stage.scenes.enter(scene, {std::move(parameters)});
    stage.step();
}

void Harness::showOverlay(const std::string& scene, engine::Parameters parameters)
{
    stage.scenes.showOverlay(scene, {std::move(parameters)});
    stage.step();
}

std::vector<Seen> Harness::look() const
{
    std::vector<Seen> nodes;
    for (const auto& item : engine::flatten(stage.root, {}, engine::Rect::of(stage.contentSize))) {
        Seen seen = see(item);
        // Ink gives way to its segments and dots; other nodes count if they have a kind and are
        // not fully transparent.
        if (const auto* ink = dynamic_cast<const engine::Ink*>(item.node))
            seeStrokes(*ink, item.brush, nodes);
        else if (!seen.kind.empty() && seen.alpha > 0)
            nodes.push_back(std::move(seen));
    }
    return nodes;
}

std::vector<engine::Rect> Harness::paint()
{
    const device::Info& info = stage.device.info;
    // Made at the first paint and used again for later ones, so a reference from shot() shows what
    // is painted next.
    if (!screen_)
        screen_ = engine::Surface::create({double(info.pixelWidth), double(info.pixelHeight)}, true);
    return renderer_.paint(screen_);
}

const engine::Surface& Harness::shot()
{
    paint();
    return screen_;
}

void Harness::touch(engine::TouchPhase phase, Point at, int finger)
{
    stage.touch(phase, at, finger);
    stage.step();
}

} // namespace driver
