#pragma once

#include "platform/Clock.h"
#include "rtmp/transport/Transport.h"

#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace rtmp {

inline constexpr char tunnelContentType[] = "application/x-fcs";

/// The connecting end of the HTTP tunnel. Bytes leave in POSTs and arrive in their answers, one request at a time;
/// with nothing to send it polls, the more slowly the longer the server has been quiet.
class TunnelTransport final : public Transport
{
public:
    /// The network must outlive the transport, and delivers its farewell to the server.
    TunnelTransport(const QString &host, quint16 port, QNetworkAccessManager &network, Clock &clock);
    ~TunnelTransport() override;

    void write(const QByteArray &bytes) override;
    qint64 backlog() const override { return m_outgoing.size(); }
    void finish() override;

private:
    QNetworkReply *post(const QString &path, const QByteArray &body);
    QString nextPath(const QString &command);
    void request(const QString &path, const QByteArray &body = {});
    void exchange();
    void handleAnswer();
    void handleOpened(const QByteArray &answer);
    void handleData(const QByteArray &answer);
    void wakeUp();

    QNetworkAccessManager &m_network;
    Clock &m_clock;
    QUrl m_server;
    QString m_sessionId;
    quint64 m_sequence = 0;
    QByteArray m_outgoing;
    std::unique_ptr<QNetworkReply> m_reply;
    TimerHandle m_answerDeadline;
    /// Paces real input and output, so it runs on real time whatever the clock does.
    QTimer m_pollTimer;
    std::chrono::milliseconds m_pollDelay{};
    bool m_finishing = false;
};

} // namespace rtmp
