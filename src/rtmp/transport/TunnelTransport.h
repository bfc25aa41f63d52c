#pragma once

#include "platform/Clock.h"
#include "rtmp/transport/Transport.h"

#include <QTimer>
#include <QUrl>

#include <memory>

class HttpEngine;

namespace rtmp {

inline constexpr char tunnelContentType[] = "application/x-fcs";

/// The connecting end of the HTTP tunnel. Bytes leave in POSTs and arrive in their answers, one request at a time;
/// with nothing to send it polls, the more slowly the longer the server has been quiet. An answer past its size or
/// its time ends the tunnel as a failure.
class TunnelTransport final : public Transport
{
public:
    static constexpr std::chrono::milliseconds answerTimeout = std::chrono::seconds(15);
    static constexpr qint64 maxAnswerBytes = 32 << 20;

    /// The farewell to the server outlives the transport as a child of `farewells`.
    TunnelTransport(const QString &host, quint16 port, QObject &farewells, Clock &clock);
    ~TunnelTransport() override;

    void write(const QByteArray &bytes) override;
    qint64 backlog() const override { return m_outgoing.size(); }
    void finish() override;

private:
    QString nextPath(const QString &command);
    QUrl address(const QString &path) const;
    void request(const QString &path, const QByteArray &body = {});
    void exchange();
    void handleOpened(const QByteArray &answer);
    void handleData(const QByteArray &answer);
    void wakeUp();

    QObject &m_farewells;
    Clock &m_clock;
    QUrl m_server;
    std::shared_ptr<HttpEngine> m_http;
    /// From a request until its answer has been handled, so that requests and answers keep their order.
    bool m_busy = false;
    QString m_sessionId;
    quint64 m_sequence = 0;
    QByteArray m_outgoing;
    /// Paces real input and output, so it runs on real time whatever the clock does.
    QTimer m_pollTimer;
    std::chrono::milliseconds m_pollDelay{};
    bool m_finishing = false;
};

} // namespace rtmp
