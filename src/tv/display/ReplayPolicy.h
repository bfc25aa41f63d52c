#pragma once

#include "platform/Clock.h"

#include <QString>

#include <vector>

/// Decides from a stream's statuses when its address must be asked for again. Certain statuses each set a test for
/// some seconds later, and the test finds the stream either playing or lost.
class ReplayPolicy
{
public:
    explicit ReplayPolicy(std::function<void()> requestAgain);

    /// A new address is being played.
    void begin();
    /// Until the next `begin`, the tests that fall due do nothing.
    void end();
    void note(const QString &status);

    /// The last status; none right after `begin`.
    QString streamStatus() const { return m_streamStatus; }

private:
    void replay();
    bool isLost() const;

    std::function<void()> m_requestAgain;
    std::vector<TimerHandle> m_tests;
    QString m_streamStatus;
    Clock::Duration m_startTime{};
    bool m_isActive = false;
};
