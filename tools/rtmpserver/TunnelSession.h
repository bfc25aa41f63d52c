#pragma once

#include "platform/Clock.h"
#include "rtmp/transport/Transport.h"

namespace rtmp {

/// The accepting end of one tunnel: it keeps what is written until the client's next request fetches it.
class TunnelSession final : public Transport
{
public:
    /// A client that has asked nothing for this long is gone.
    static constexpr std::chrono::seconds idleTimeout{60};

    explicit TunnelSession(Clock &clock);

    void write(const QByteArray &bytes) override { m_outgoing.append(bytes); }
    qint64 backlog() const override { return m_outgoing.size(); }
    void finish() override;

    bool isOpen() const { return !hasEnded(); }
    /// Takes a request's bytes and gives the body of its answer. HTTP clients repeat a request whose answer was lost,
    /// so the same sequence number gets the same answer.
    QByteArray exchange(const QString &sequence, const QByteArray &incoming);
    void close();

private:
    void restartIdleTimer();

    Clock &m_clock;
    TimerHandle m_idleTimer;
    QByteArray m_outgoing;
    QString m_lastSequence;
    QByteArray m_lastAnswer;
    bool m_finishing = false;
};

} // namespace rtmp
