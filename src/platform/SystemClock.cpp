#include "platform/SystemClock.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {
constexpr Clock::Duration longestSleep = 24h; // QTimer counts in 32 bits
}

SystemClock::SystemClock()
{
    m_sinceStart.start();
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    m_wakeUp.callOnTimeout([this] { runDueTimers(); });
}

Clock::Duration SystemClock::elapsed() const
{
    return Duration(m_sinceStart.elapsed());
}

void SystemClock::scheduled()
{
    if (const auto deadline = nextDeadline())
        m_wakeUp.start(std::clamp(*deadline - elapsed(), 0ms, longestSleep));
}

void SystemClock::runDueTimers()
{
    const Duration now = elapsed();
    for (auto deadline = nextDeadline(); deadline && *deadline <= now; deadline = nextDeadline())
        runNext();
    scheduled();
}
