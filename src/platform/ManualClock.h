#pragma once

#include "platform/Clock.h"

/// A clock that stands still until it is moved by hand.
class ManualClock final : public Clock
{
public:
    Duration elapsed() const override { return m_now; }

    /// Runs every timer that falls due on the way, each at its own moment.
    void advance(Duration step)
    {
        const Duration end = m_now + step;
        for (auto deadline = nextDeadline(); deadline && *deadline <= end; deadline = nextDeadline()) {
            m_now = *deadline;
            runNext();
        }
        m_now = end;
    }

private:
    Duration m_now{0};
};
