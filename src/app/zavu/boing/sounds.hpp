#pragma once

#include "app/app.hpp"

namespace app::boing {

/// The sounds of one item set, behind the scene's own sound switch.
class Sounds {
public:
    Sounds(App& app, std::string itemType) : app_(app), itemType_(std::move(itemType)) {}

    void setSwitch(bool on);

    void playArrival(int id);
    void playMeeting(int id);
    void playBounce();
    void startDragLoops(int id);
    void stopDragLoops();

private:
    void play(const std::string& name, const engine::Playback& playback);

    App& app_;
    std::string itemType_;
    bool isOn_ = true;
};

} // namespace app::boing
