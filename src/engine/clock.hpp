#pragma once

#include "engine/easing.hpp"
#include "engine/owner.hpp"

#include <cstdint>
#include <limits>

namespace engine {

using Action = std::function<void()>;

inline constexpr int forever = std::numeric_limits<int>::max();

struct Tween {
    double time = 500;
    Easing easing = easing::linear;
    int iterations = 1;
    Action onComplete;
};

/// A timer or transition. It does nothing once that has ended, so it can be kept without care.
class Task {
public:
    Task() = default;

    bool isActive() const;
    void cancel() const;
    void pause() const;
    void resume() const;
    /// Exempts it from `cancelAllTimers` and `pauseAllTransitions`.
    Task spare() const;

private:
    friend class Clock;
    struct State;
    explicit Task(std::weak_ptr<State> state) : state_(std::move(state)) {}

    std::weak_ptr<State> state_;
};

/// Time in fixed steps. All times are in milliseconds.
class Clock {
public:
    static constexpr double stepTime = 1000.0 / 60;

    double now() const { return static_cast<double>(steps_) * stepTime; }

    Task after(const Owner& owner, double delay, Action action);
    Task every(const Owner& owner, double interval, Action action, int times = forever);
    /// Calls `apply` at each step with the eased progress, the last time with exactly 1.
    Task tween(const Owner& owner, Tween tween, std::function<void(double)> apply);
    /// For simulations: neither a timer nor a transition, so only its task or its owner ends it.
    Task eachStep(const Owner& owner, Action action);

    void cancelAllTimers();
    void pauseAllTransitions();

    /// Advances one step. `afterEach` is called whenever a timer or transition has run.
    void step(const Action& afterEach);
    /// How long until a timer fires or a transition ends.
    double timeToNextEvent() const;

private:
    Task start(Task::State state);
    static void advance(Task::State& task);

    std::int64_t steps_ = 0;
    std::vector<std::shared_ptr<Task::State>> tasks_;
};

} // namespace engine
