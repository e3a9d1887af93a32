/*
 * Runs timers, transitions and per-step actions in fixed steps. start() puts a shared Task::State
 * into tasks_, and step() advances the running ones and then drops those that are finished,
 * cancelled or without an owner. A Task only looks its state up, so its calls do nothing once that
 * state is gone.
 */
#include "engine/clock.hpp"

#include <algorithm>

namespace engine {
namespace {

/// Sums of steps fall a hair short of whole milliseconds.
constexpr double tolerance = 1e-3;

} // namespace

struct Task::State {
    enum class Kind { timer, transition, simulation };

    Kind kind;
    Handle<const Owner> owner;
    double period;
    // Periods left; 0 means ended or cancelled, and forever is not counted down.
    int remaining;
    /// Runs at the end of each period.
    Action onPeriod;
    /// Runs at each step, with the fraction of the period that has passed.
    std::function<void(double)> onProgress;
    Action onComplete;
    double elapsed = 0;
    bool paused = false;
    // Exempts the task from cancelAllTimers() and pauseAllTransitions().
    bool spared = false;

    bool isActive() const { return remaining > 0 && owner; }
    bool isRunning() const { return isActive() && !paused; }
};

bool Task::isActive() const
{
    const auto state = state_.lock();
    return state && state->isActive();
}

void Task::cancel() const
{
    if (const auto state = state_.lock())
        state->remaining = 0;
}

void Task::pause() const
{
    if (const auto state = state_.lock())
        state->paused = true;
}

void Task::resume() const
{
    if (const auto state = state_.lock())
        state->paused = false;
}

Task Task::spare() const
{
    if (const auto state = state_.lock())
        state->spared = true;
    return *this;
}

Task Clock::after(const Owner& owner, double delay, Action action)
{
    return every(owner, delay, std::move(action), 1);
}

Task Clock::every(const Owner& owner, double interval, Action action, int times)
{
    return start({Task::State::Kind::timer, owner, interval, times, std::move(action)});
}

Task Clock::tween(const Owner& owner, Tween tween, std::function<void(double)> apply)
{
    auto eased = [easing = tween.easing, apply = std::move(apply)](double time) {
        // The end value is exactly 1, whatever the easing would give there.
        apply(time < 1 ? easing(time) : 1);
    };
    return start({Task::State::Kind::transition, owner, tween.time, tween.iterations, nullptr,
                  std::move(eased), std::move(tween.onComplete)});
}

Task Clock::eachStep(const Owner& owner, Action action)
{
    // With a period of one step, the action runs at each step.
    return start({Task::State::Kind::simulation, owner, stepTime, forever, std::move(action)});
}

void Clock::cancelAllTimers()
{
    for (const auto& task : tasks_)
        if (task->kind == Task::State::Kind::timer && !task->spared)
            task->remaining = 0;
}

void Clock::pauseAllTransitions()
{
    for (const auto& task : tasks_)
        if (task->kind == Task::State::Kind::transition && !task->spared)
            task->paused = true;
}

void Clock::step(const Action& afterEach)
{
    ++steps_;
    // Over a copy: what is started during this step first runs in the next.
    for (const auto& task : std::vector(tasks_)) {
        // Checked just before each advance, since an earlier action in this step may have
        // cancelled or paused the task.
        if (task->isRunning()) {
            advance(*task);
            afterEach();
        }
    }
    // Paused tasks stay, as they are still active.
    std::erase_if(tasks_, [](const auto& task) { return !task->isActive(); });
}

double Clock::timeToNextEvent() const
{
    // Stays infinite when no timer or transition runs. Simulations are left out, as they are due
    // at every step.
    double time = std::numeric_limits<double>::infinity();
    for (const auto& task : tasks_)
        if (task->isRunning() && task->kind != Task::State::Kind::simulation)
            time = std::min(time, task->period - task->elapsed);
    return time;
}

Task Clock::start(Task::State state)
{
    return Task(tasks_.emplace_back(std::make_shared<Task::State>(std::move(state))));
}

void Clock::advance(Task::State& task)
{
    task.elapsed += stepTime;
    const bool periodEnds = task.elapsed >= task.period - tolerance;
    if (task.onProgress)
        task.onProgress(periodEnds ? 1 : task.elapsed / task.period);
    // onProgress may have cancelled the task, and then neither onPeriod nor onComplete runs.
    if (!periodEnds || !task.isActive())
        return;

    // Subtracting keeps the overshoot: 105 of 100 leaves 5 for the next period, so repeats do not
    // drift.
    task.elapsed -= task.period;
    // Counted before the action, so a task is already inactive during its last one.
    if (task.remaining != forever)
        --task.remaining;
    if (task.onPeriod)
        task.onPeriod();
    if (task.remaining == 0 && task.onComplete)
        task.onComplete();
}

} // namespace engine
