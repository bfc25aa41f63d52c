#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class TimerHandle;

/// The application's time: a counter since the start, the server's clock that rides on it, and the timers.
class Clock
{
public:
    using Duration = std::chrono::milliseconds;
    using Action = std::function<void()>;

    Clock() = default;
    Clock(const Clock &) = delete;
    Clock &operator=(const Clock &) = delete;
    virtual ~Clock() = default;

    /// The time since the start. It never goes back.
    virtual Duration elapsed() const = 0;

    /// Milliseconds since the epoch as the server counts them; the time since the start until it is set.
    double serverTime() const;
    void setServerTime(double milliseconds);

    /// Timers that are due at the same moment run in the order in which they were started. An action may start, stop
    /// or drop any timer, its own included.
    [[nodiscard]] TimerHandle after(Duration delay, Action action);
    [[nodiscard]] TimerHandle every(Duration period, Action action);

protected:
    std::optional<Duration> nextDeadline();
    /// Runs the timer that `nextDeadline` has just announced.
    void runNext();
    virtual void scheduled() {}

private:
    friend class TimerHandle;
    struct Entry;

    TimerHandle start(Duration delay, std::optional<Duration> period, Action action);

    std::multimap<Duration, std::weak_ptr<Entry>> m_queue;
    double m_serverOffset = 0;
};

/// Owns a running timer: dropping or reassigning the handle stops it.
class TimerHandle
{
public:
    TimerHandle() = default;
    TimerHandle(TimerHandle &&) = default;
    TimerHandle &operator=(TimerHandle &&) = default;

    /// False once stopped, and for a one-shot timer from the moment its action begins.
    bool isActive() const;
    void stop() { m_entry.reset(); }

private:
    friend class Clock;
    std::shared_ptr<Clock::Entry> m_entry;
};
