/*
 * Builds a short message on the stage's root, outside the scenes, and fades it in and out. With a
 * time, create() arranges the removal itself; otherwise the caller passes the returned group to
 * destroy().
 */
#include "app/lib/toast.hpp"

#include "app/app.hpp"
#include "app/lib/ui.hpp"

namespace app {
namespace {

constexpr double fadeTime = 250;

} // namespace

Group& Toast::create(const std::string& text, std::optional<double> time)
{
    Group& toast = app_.stage.root.add<Group>();
    toast.moveTo({app_.W / 2, app_.H * 0.9});
    Text& message = addText(toast, text, {app_._chalkboard, 30}, {5, 0});
    // The box is sized from the finished text, so it is made second and the text is then raised
    // over it.
    const auto [width, height] = message.size();
    addRect(toast, {width + 54, height + 20}, engine::white, {0, 0}, 16).setStroke(engine::white, 4);
    message.toFront();

    toast.alpha = 0;
    toast.animate({.time = fadeTime, .alpha = 1}).spare();
    if (time)
        toast.after(*time, [&toast] { destroy(toast); }).spare();
    return toast;
}

// The group stays until the fade completes; references to it must not be used after that.
void Toast::destroy(Group& toast)
{
    toast.animate({.time = fadeTime, .alpha = 0, .onComplete = [&toast] { toast.remove(); }}).spare();
}

} // namespace app
