/*
 * Queues timers by deadline and runs them when a derived class asks. The queue holds weak
 * references and the TimerHandle the lasting strong one, so dropping the handle is enough to
 * cancel. The derived class must call nextDeadline, which clears cancelled timers off the front,
 * before each runNext.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace std::chrono_literals;

struct Clock::Entry {
    Action action;
    std::optional<Duration> period;
};

double Clock::serverTime() const
{
    return m_serverOffset + static_cast<double>(elapsed().count());
}

void Clock::setServerTime(double milliseconds)
{
    // A time that is no number would spoil every countdown for the rest of the run.
    if (!std::isfinite(milliseconds))
        return;
    // Only the difference is stored: 1000000 set at 5000 elapsed gives 995000, and at 6000 elapsed
    // the server time reads 1001000.
    m_serverOffset = milliseconds - static_cast<double>(elapsed().count());
}

TimerHandle Clock::after(Duration delay, Action action)
{
    return start(std::max(delay, 0ms), std::nullopt, std::move(action));
}

TimerHandle Clock::every(Duration period, Action action)
{
    // runNext divides by the period, so it must not be zero.
    period = std::max(period, 1ms);
    return start(period, period, std::move(action));
}

TimerHandle Clock::start(Duration delay, std::optional<Duration> period, Action action)
{
    TimerHandle handle;
    handle.m_entry = std::make_shared<Entry>(Entry{std::move(action), period});
    m_queue.emplace(elapsed() + delay, handle.m_entry);
    scheduled();
    return handle;
}

std::optional<Clock::Duration> Clock::nextDeadline()
{
    while (!m_queue.empty() && m_queue.begin()->second.expired())
        m_queue.erase(m_queue.begin());
    return m_queue.empty() ? std::nullopt : std::optional(m_queue.begin()->first);
}

void Clock::runNext()
{
    const Duration deadline = m_queue.begin()->first;
    // The local strong reference keeps the entry alive should its action drop the handle.
    const std::shared_ptr<Entry> entry = m_queue.begin()->second.lock();
    m_queue.erase(m_queue.begin());

    if (!entry->period) {
        std::exchange(entry->action, nullptr)();
        return;
    }
    // The beat is kept, but ticks that were missed while the thread was busy are not made up for.
    const auto missedTicks = (elapsed() - deadline) / *entry->period;
    // With a deadline of 100, a period of 20 and 165 elapsed, three ticks were missed and the next
    // is due at 180. Queuing comes before the action, which may stop the timer.
    m_queue.emplace(deadline + (missedTicks + 1) * *entry->period, entry);
    entry->action();
}

bool TimerHandle::isActive() const
{
    return m_entry && m_entry->action;
}
