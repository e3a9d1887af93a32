#pragma once

#include "engine/scene.hpp"

#include <deque>

namespace engine {

struct Entry {
    Parameters parameters;
    /// Milliseconds; 0 for no fade.
    double fade = 0;
    /// For overlays: touches stop at it.
    bool modal = true;
};

/// Entering, showing and hiding are requests, carried out in order when the running handler has returned.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    static constexpr double defaultFade = 500;

    SceneManager(Group& parent, TouchRouter& touches);

    void define(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    std::vector<std::string> names() const;

    void enter(const std::string& name, Entry entry = {});
    /// Takes effect at once. A scene that is not loaded is left alone.
    void remove(const std::string& name);
    /// Replaces the open overlay. It is dropped if another scene is entered first.
    void showOverlay(const std::string& name, Entry entry = {});
    void hideOverlay(double fade = 0);

    const std::string& currentName() const { return current_; }
    const std::string& previousName() const { return previous_; }
    std::string overlayName() const { return overlay_ ? overlay_->name() : ""; }
    /// The scene beneath any overlay; null if it was removed.
    Scene* current() const { return find(current_); }
    /// True for the handlers of an overlay that goes because its scene is being left.
    bool isLeaving() const { return leaving_; }
    bool isFading() const { return sceneFade_.isActive(); }
    /// What takes touches now; null during a scene's fade and while a modal overlay fades out.
    Node* touchRoot() const;

    void carryOutRequests();
    /// Frees the removed scenes. No handler may be running.
    void sweep() { removed_.clear(); }

private:
    bool isDefined(const std::string& name) const;
    Scene* find(const std::string& name) const;
    std::unique_ptr<Scene> load(const std::string& name, Group& layer);
    void discard(std::unique_ptr<Scene> scene);
    static void notify(Scene* scene, void (Scene::*handler)(Phase), Phase phase);
    static Task bringIn(Scene& scene, double fade);

    void leaveCurrent();
    void switchTo(const std::string& name, const Entry& entry);
    void openOverlay(const std::string& name, const Entry& entry);
    void beginHidingOverlay();
    void closeOverlay();

    Group& root_;
    Group& sceneLayer_;
    Group& overlayLayer_;
    TouchRouter& touches_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> loaded_;
    std::vector<std::unique_ptr<Scene>> removed_;
    std::deque<Action> requests_;

    std::string current_;
    std::string previous_;
    int entries_ = 0;
    bool leaving_ = false;
    Task sceneFade_;

    std::unique_ptr<Scene> overlay_;
    bool overlayIsModal_ = false;
    bool overlayIsHiding_ = false;
    Task overlayFade_;
};

} // namespace engine
