/*
 * Buffers outgoing bytes until a request collects them, and ends the transport on `close`, after
 * 60 idle seconds, or once a `finish` finds the buffer drained.
 */
#include "rtmpserver/TunnelSession.h"

namespace rtmp {

TunnelSession::TunnelSession(Clock &clock)
    : m_clock(clock)
{
    restartIdleTimer();
}

void TunnelSession::finish()
{
    m_finishing = true;
    if (m_outgoing.isEmpty())
        close();
}

QByteArray TunnelSession::exchange(const QString &sequence, const QByteArray &incoming)
{
    constexpr char pollSoon = 1;
    constexpr qsizetype maxAnswerBytes = 1 << 20;

    restartIdleTimer();
    // A repeat must neither deliver its bytes twice nor take more output from the buffer.
    if (sequence == m_lastSequence)
        return m_lastAnswer;
    m_lastSequence = sequence;
    m_lastAnswer = pollSoon + m_outgoing.left(maxAnswerBytes);
    m_outgoing.remove(0, maxAnswerBytes);

    // The answer is already cut, so what is written during delivery waits for the next request.
    deliver(incoming);
    if (m_finishing)
        finish();
    return m_lastAnswer;
}

void TunnelSession::close()
{
    end({Ending::Cause::Closed, {}});
}

void TunnelSession::restartIdleTimer()
{
    m_idleTimer = m_clock.after(idleTimeout, [this] { close(); });
}

} // namespace rtmp
