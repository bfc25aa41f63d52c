#pragma once

#include "rtmpserver/HttpServer.h"

#include <QTcpServer>

#include <memory>

class Clock;

namespace rtmp {

class Session;
class Transport;
class TunnelEndpoint;

/// Accepts rtmp, rtmpe, rtmpt and rtmpte on one port, and owns the sessions that come of it.
class Server : public QObject
{
    Q_OBJECT

public:
    explicit Server(Clock &clock, QObject *parent = nullptr);
    ~Server() override;

    /// Port 0 takes any free port.
    bool listen(quint16 port = 0, const QHostAddress &address = QHostAddress::LocalHost);
    quint16 port() const { return m_listener.serverPort(); }
    QString errorString() const { return m_listener.errorString(); }

    /// Sets what answers the HTTP requests to this port that are no part of a tunnel. Without it they get 404.
    void setHttpHandler(HttpHandler handler) { m_httpHandler = std::move(handler); }

Q_SIGNALS:
    /// A client asks to connect. The receiver accepts or rejects the session, at once or later.
    void sessionRequested(rtmp::Session *session);

private:
    void sortByFirstByte(QTcpSocket *socket);
    HttpResponse answer(const HttpRequest &request);
    void startSession(std::unique_ptr<Transport> transport, const QHostAddress &peerAddress, bool tunnelled);

    Clock &m_clock;
    std::unique_ptr<TunnelEndpoint> m_tunnel;
    HttpHandler m_httpHandler;
    HttpServer m_http;
    QTcpServer m_listener;
};

} // namespace rtmp
