/*
 * Delays each attempt with a timer and reports the failure once twelve attempts have run since
 * clear().
 */
#include "core/translator/Reconnecter.h"

#include "platform/Platform.h"

Reconnecter::Reconnecter(std::chrono::milliseconds delay, ErrorHandler onError)
    : m_delay(delay)
    , m_onError(std::move(onError))
{
}

void Reconnecter::reconnect(std::function<void()> attempt, const ErrorBox &failure)
{
    if (m_count >= maxAttempts) {
        if (m_onError)
            m_onError(failure);
        return;
    }
    m_wait = Platform::current().clock().after(m_delay, [this, attempt = std::move(attempt)] {
        // Counted when the wait ends, so one that simpleClear() cancels costs no attempt.
        ++m_count;
        attempt();
    });
}

void Reconnecter::clear()
{
    m_count = 0;
    simpleClear();
}

void Reconnecter::simpleClear()
{
    m_wait.stop();
}
