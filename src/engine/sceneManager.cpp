/*
 * Switches between scenes and lays one overlay at a time over them. enter(), showOverlay() and
 * hideOverlay() queue requests, which carryOutRequests() runs in order, pausing while a fade is
 * under way. A scene that is left stays loaded and is merely hidden, whereas an overlay is loaded
 * afresh for each showing and discarded when it closes. Each has a group of its own as its view,
 * and its show and hide handlers run before and after the fades.
 */
#include "engine/sceneManager.hpp"

#include "engine/stage.hpp"

#include <utility>

namespace engine {

SceneManager::SceneManager(Group& parent, TouchRouter& touches)
    : root_(parent.add<Group>()),
      sceneLayer_(root_.add<Group>()),
      overlayLayer_(root_.add<Group>()),
      touches_(touches)
{
}

std::vector<std::string> SceneManager::names() const
{
    std::vector<std::string> names;
    names.reserve(factories_.size());
    for (const auto& [name, factory] : factories_)
        names.push_back(name);
    return names;
}

void SceneManager::enter(const std::string& name, Entry entry)
{
    if (!isDefined(name))
        return;
    requests_.emplace_back([this, name, entry = std::move(entry)] { switchTo(name, entry); });
}

void SceneManager::remove(const std::string& name)
{
    // Acts at once, unlike the queued requests.
    if (auto entry = loaded_.extract(name))
        discard(std::move(entry.mapped()));
}

void SceneManager::showOverlay(const std::string& name, Entry entry)
{
    if (!isDefined(name))
        return;
    // entries_ counts the scene switches. An overlay asked for at a count of 4 is dropped if the
    // count is 5 when its turn comes, so it does not open over a later scene.
    requests_.emplace_back([this, name, entry = std::move(entry), askedAt = entries_] {
        if (askedAt == entries_)
            openOverlay(name, entry);
    });
}

void SceneManager::hideOverlay(double fade)
{
    requests_.emplace_back([this, fade] {
        if (fade == 0) {
            closeOverlay();
        } else if (overlay_ && !overlayIsHiding_) {
            // The overlay hears of the hiding before the fade; closeOverlay() sends the second
            // phase and discards it at the end. One that is already hiding is left to its fade.
            beginHidingOverlay();
            overlay_->view()
                .animate({.time = fade, .alpha = 0, .onComplete = [this] { closeOverlay(); }})
                .spare();
        }
    });
}

Node* SceneManager::touchRoot() const
{
    if (isFading())
        return nullptr;
    // A modal overlay keeps touches to its own layer, and while it hides there is no root at all.
    if (overlay_ && overlayIsModal_)
        return overlayIsHiding_ ? nullptr : &overlayLayer_;
    return &root_;
}

void SceneManager::carryOutRequests()
{
    // Fading is checked again before each request, since the last one may have started a fade. The
    // request leaves the queue before it runs, because the handlers it calls may queue more.
    while (!requests_.empty() && !isFading()) {
        const Action request = std::move(requests_.front());
        requests_.pop_front();
        request();
    }
}

bool SceneManager::isDefined(const std::string& name) const
{
    const bool defined = factories_.contains(name);
    if (!defined)
        root_.stage().device.log.write("Missing resource: scene " + name);
    return defined;
}

Scene* SceneManager::find(const std::string& name) const
{
    const auto found = loaded_.find(name);
    return found == loaded_.end() ? nullptr : found->second.get();
}

std::unique_ptr<Scene> SceneManager::load(const std::string& name, Group& layer)
{
    // The constructor runs before the name and view are set. create() is left to the callers, who
    // hand over the parameters first.
    auto scene = factories_.at(name)();
    scene->name_ = name;
    scene->view_ = &layer.add<Group>();
    return scene;
}

void SceneManager::discard(std::unique_ptr<Scene> scene)
{
    scene->view().remove();
    // The object is kept for now, since the call may come from one of its own handlers.
    removed_.push_back(std::move(scene));
}

void SceneManager::notify(Scene* scene, void (Scene::*handler)(Phase), Phase phase)
{
    // An earlier handler may have removed the scene, and then its later phases are skipped.
    if (scene != nullptr && scene->view().isAlive())
        (scene->*handler)(phase);
}

Task SceneManager::bringIn(Scene& scene, double fade)
{
    scene.view().visible = true;
    notify(&scene, &Scene::show, Phase::will);
    const auto arrive = [&scene] { notify(&scene, &Scene::show, Phase::did); };
    // Without a fade both phases run before this returns, and the task is empty.
    if (fade == 0) {
        arrive();
        return {};
    }
    scene.view().alpha = 0;
    return scene.view().animate({.time = fade, .alpha = 1, .onComplete = arrive}).spare();
}

void SceneManager::leaveCurrent()
{
    touches_.cancelFocus();
    leaving_ = true;
    // The overlay goes first, so its hide handlers run before those of the scene beneath.
    closeOverlay();
    leaving_ = false;
    if (Scene* scene = current()) {
        notify(scene, &Scene::hide, Phase::will);
        scene->view().visible = false;
        notify(scene, &Scene::hide, Phase::did);
    }
}

void SceneManager::switchTo(const std::string& name, const Entry& entry)
{
    leaveCurrent();
    ++entries_;
    // Entering the current scene again leaves previous_ as it was, but still runs its hide and
    // show handlers.
    if (name != current_)
        previous_ = std::exchange(current_, name);

    const bool isNew = current() == nullptr;
    if (isNew)
        loaded_[name] = load(name, sceneLayer_);
    Scene& scene = *current();
    // Set before create(), which may read them. A scene that was kept gets the new ones without
    // being created again.
    scene.parameters_ = entry.parameters;
    if (isNew)
        scene.create();
    sceneFade_ = bringIn(scene, entry.fade);
}

void SceneManager::openOverlay(const std::string& name, const Entry& entry)
{
    if (entry.modal)
        touches_.cancelFocus();
    closeOverlay();
    overlay_ = load(name, overlayLayer_);
    overlayIsModal_ = entry.modal;
    overlayIsHiding_ = false;
    overlay_->parameters_ = entry.parameters;
    overlay_->create();
    overlayFade_ = bringIn(*overlay_, entry.fade);
}

void SceneManager::beginHidingOverlay()
{
    overlayIsHiding_ = true;
    // A fade-in that is still running would otherwise work against the fade-out.
    overlayFade_.cancel();
    notify(overlay_.get(), &Scene::hide, Phase::will);
}

void SceneManager::closeOverlay()
{
    if (!overlay_)
        return;
    // Closing at once still sends the first phase; after a fade it has been sent already and is
    // not repeated.
    if (!overlayIsHiding_)
        beginHidingOverlay();
    notify(overlay_.get(), &Scene::hide, Phase::did);
    // The move leaves overlay_ null, so closing again does nothing.
    discard(std::move(overlay_));
}

} // namespace engine
