#pragma once

#include "rtmpserver/HttpMessage.h"

#include <QObject>

#include <memory>
#include <optional>

class Clock;

namespace rtmp {

class Transport;
class TunnelSession;

/// Answers the HTTP requests that open, feed, poll and close tunnels.
class TunnelEndpoint : public QObject
{
public:
    using OpenHandler = std::function<void(std::unique_ptr<Transport> transport, const QHostAddress &peerAddress)>;

    TunnelEndpoint(Clock &clock, OpenHandler onOpen);

    /// Nothing for a request that is not about a tunnel.
    std::optional<HttpResponse> answer(const HttpRequest &request);

private:
    QByteArray open(const QHostAddress &peerAddress);

    Clock &m_clock;
    OpenHandler m_onOpen;
    QHash<QString, TunnelSession *> m_sessions;
};

} // namespace rtmp
