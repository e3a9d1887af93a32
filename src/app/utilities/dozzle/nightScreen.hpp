#pragma once

#include "app/lib/screen.hpp"

namespace app::dozzle {

inline constexpr auto timerScene = "utilities/dozzle/sceneTimer";
inline constexpr auto voiceScene = "utilities/dozzle/sceneVoice";

/// The value of the main scene's parameter "time" that asks for no countdown.
inline constexpr int noCountdown = 60;

/// What the sleep aid's scenes have in common.
class NightScreen : public Screen {
public:
    explicit NightScreen(App& app);

protected:
    /// The white page under the banner with the sleeping owls.
    void addNightSky();
    /// It shows `frame` + "Over" while it is pressed.
    Button& addControl(const std::string& frame, Place place, Action onRelease = {});
    void addBackButton(Action onRelease);
    /// The two lines between which a picker's chosen row rests, at these distances below the centre.
    void addBand(double upper, double lower);
    void addHeading(std::string text);
    void addVolumeSlider(Place place);

    const Sheet sheet;

private:
    void sliderListener(int value);
};

} // namespace app::dozzle
