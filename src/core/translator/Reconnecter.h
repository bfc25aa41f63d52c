#pragma once

#include "core/translator/JDErrors.h"
#include "platform/Clock.h"

#include <chrono>
#include <functional>

/// The reconnect policy: a wait before each attempt, and a budget of attempts that a success does not refill.
class Reconnecter
{
public:
    using ErrorHandler = std::function<void(const ErrorBox &failure)>;

    static constexpr int maxAttempts = 12;

    explicit Reconnecter(std::chrono::milliseconds delay, ErrorHandler onError = {});

    /// The attempts made since the last clear().
    int count() const { return m_count; }

    /// Runs `attempt` after the wait, which starts afresh. Reports `failure` instead once the budget is used up.
    void reconnect(std::function<void()> attempt, const ErrorBox &failure);
    /// Cancels the wait and refills the budget.
    void clear();
    /// Only cancels the wait.
    void simpleClear();

private:
    std::chrono::milliseconds m_delay;
    ErrorHandler m_onError;
    int m_count = 0;
    TimerHandle m_wait;
};
