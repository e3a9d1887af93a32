/*
 * Runs a countdown in whole seconds and shows it as minutes and seconds. Each tick passes through
 * setRemaining(), which keeps the number and the text in step.
 */
#include "app/utilities/dozzle/countdown.hpp"

#include "engine/stage.hpp"

namespace app::dozzle {
namespace {

constexpr double second = 1000;

std::string twoDigits(int number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

MinutesAndSeconds transformTime(int seconds)
{
    // 125 seconds give 2 and 5, shown as "02:05".
    return {seconds / 60, seconds % 60};
}

void Countdown::startCountdown(int seconds)
{
    visible = true;
    startValue_ = seconds;
    // Drops a ticker that is still running and shows the full time; it reads startValue_, which
    // must be set before.
    restoreTimer();
    ticker_ = every(
        second, [this] { updateTime(); }, seconds);
}

void Countdown::cancelTimer()
{
    setText("");
    stage().clock.cancelAllTimers();
}

void Countdown::restoreTimer()
{
    ticker_.cancel();
    setRemaining(startValue_);
}

std::optional<double> Countdown::limit() const
{
    return remaining_ > 0 ? std::optional(remaining_ * second) : std::nullopt;
}

void Countdown::setRemaining(int seconds)
{
    remaining_ = seconds;
    const MinutesAndSeconds time = transformTime(seconds);
    setText(twoDigits(time.minutes) + ":" + twoDigits(time.seconds));
}

} // namespace app::dozzle
