#pragma once

#include "app/lib/ui.hpp"

namespace app::dozzle {

struct MinutesAndSeconds {
    int minutes;
    int seconds;
};

MinutesAndSeconds transformTime(int seconds);

/// The time that the tune has left to play, shown as a text that counts down.
class Countdown : public Text {
public:
    Countdown(engine::Stage& stage, TextStyle style) : Text(stage, "", std::move(style)) { visible = false; }

    void startCountdown(int seconds);
    /// Stops counting and shows nothing, but keeps the time that is left as the limit.
    /// It cancels every other timer of the app as well.
    void cancelTimer();
    /// Stops counting, back at the start value.
    void restoreTimer();
    void clearLimit() { remaining_ = 0; }

    bool wasEverStarted() const { return startValue_ > 0; }
    /// In milliseconds; none once the countdown has reached zero or was cleared.
    std::optional<double> limit() const;

private:
    void updateTime() { setRemaining(remaining_ - 1); }
    void setRemaining(int seconds);

    int startValue_ = 0;
    int remaining_ = 0;
    Task ticker_;
};

} // namespace app::dozzle
