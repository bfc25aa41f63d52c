/*
 * Accepts connections on one port and sorts them by their first byte into plain sessions and HTTP.
 * HTTP requests come back through answer(), where the tunnel endpoint has the first say and the
 * handler set from outside gets the rest. The endpoint in turn hands over a Transport for each
 * tunnelled client, so both ways end in startSession().
 */
#include "rtmpserver/Server.h"

#include "rtmp/transport/SocketTransport.h"
#include "rtmpserver/Session.h"
#include "rtmpserver/TunnelEndpoint.h"

#include <QTcpSocket>

namespace rtmp {

Server::Server(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_tunnel(std::make_unique<TunnelEndpoint>(clock,
                                                [this](std::unique_ptr<Transport> transport, const QHostAddress &peer) {
                                                    startSession(std::move(transport), peer, true);
                                                }))
    , m_http([this](const HttpRequest &request) { return answer(request); })
{
    connect(&m_listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
            // Until its first byte arrives the socket has no other owner, so it must delete itself
            // if the client leaves early.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Single shot, because after sorting the socket's input belongs to its new owner.
            connect(
                socket, &QTcpSocket::readyRead, this, [this, socket] { sortByFirstByte(socket); },
                Qt::SingleShotConnection);
        }
    });
}

// Defined here because destroying m_tunnel needs the full TunnelEndpoint, which the header merely
// declares.
Server::~Server() = default;

bool Server::listen(quint16 port, const QHostAddress &address)
{
    return m_listener.listen(address, port);
}

void Server::sortByFirstByte(QTcpSocket *socket)
{
    // From here on the new owner deletes the socket, and a second deletion must not be pending.
    // The byte below is peeked, not read, so the new owner still finds it.
    disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // A handshake opens with a small number, an HTTP request with the name of its method.
    if (socket->peek(1) >= "A")
        m_http.adopt(socket);
    else
        startSession(std::make_unique<SocketTransport>(std::unique_ptr<QTcpSocket>(socket)), socket->peerAddress(),
                     false);
}

HttpResponse Server::answer(const HttpRequest &request)
{
    // No value means that the request is not the tunnel's.
    if (const std::optional<HttpResponse> response = m_tunnel->answer(request))
        return *response;
    return m_httpHandler ? m_httpHandler(request) : HttpResponse::notFound();
}

void Server::startSession(std::unique_ptr<Transport> transport, const QHostAddress &peerAddress, bool tunnelled)
{
    auto *session = new Session(std::move(transport), peerAddress, tunnelled, m_clock, this);
    connect(session, &Session::requested, this, [this, session] { Q_EMIT sessionRequested(session); });
    // Deleted later rather than at once, since the session is still running its own code when it
    // emits closed().
    connect(session, &Session::closed, session, &QObject::deleteLater);
}

} // namespace rtmp

#include "moc_Server.cpp"
