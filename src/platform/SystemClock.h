#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

/// The real clock. It wakes the event loop only when a timer is due.
class SystemClock final : public Clock
{
public:
    SystemClock();

    Duration elapsed() const override;

private:
    void scheduled() override;
    void runDueTimers();

    QElapsedTimer m_sinceStart;
    QTimer m_wakeUp;
};
