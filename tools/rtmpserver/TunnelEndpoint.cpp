/*
 * Routes tunnel requests to sessions by id. `open` makes a session, enters it in the table and
 * hands its ownership to the handler; `answer` looks it up there for the requests that follow. The
 * table's pointers own nothing, so an entry goes when its session is destroyed.
 */
#include "rtmpserver/TunnelEndpoint.h"

#include "rtmp/handshake/Crypto.h"
#include "rtmp/transport/TunnelTransport.h"
#include "rtmpserver/TunnelSession.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace rtmp {

TunnelEndpoint::TunnelEndpoint(Clock &clock, OpenHandler onOpen)
    : m_clock(clock)
    , m_onOpen(std::move(onOpen))
{
}

std::optional<HttpResponse> TunnelEndpoint::answer(const HttpRequest &request)
{
    static const QRegularExpression sessionPath(uR"(^/(send|idle|close)/([^/]+)/(\d+)$)"_s);
    if (request.method != "POST")
        return std::nullopt;
    if (request.path == "/open/1"_L1)
        return HttpResponse::ok(tunnelContentType, open(request.peerAddress) + '\n');

    // For "/send/ab12/7" the captures are "send", the id "ab12" and the sequence "7", which stays
    // text.
    const QRegularExpressionMatch match = sessionPath.match(request.path);
    if (!match.hasMatch())
        return std::nullopt;
    TunnelSession *session = m_sessions.value(match.captured(2));
    if (!session || !session->isOpen())
        return HttpResponse::notFound();

    const QString command = match.captured(1);
    const QByteArray body = session->exchange(match.captured(3), command == "send"_L1 ? request.body : QByteArray());
    // Closing comes after the exchange, so this last answer still carries output that was waiting.
    if (command == "close"_L1)
        session->close();
    return HttpResponse::ok(tunnelContentType, body);
}

QByteArray TunnelEndpoint::open(const QHostAddress &peerAddress)
{
    // Whoever knows the id speaks for the client, so it must not be guessable.
    constexpr qsizetype idBytes = 16;
    const QString id = QString::fromLatin1(crypto::randomBytes(idBytes).toHex());

    auto session = std::make_unique<TunnelSession>(m_clock);
    // Entered before the handler takes the session over, as the pointer is given away there.
    m_sessions.insert(id, session.get());
    connect(session.get(), &QObject::destroyed, this, [this, id] { m_sessions.remove(id); });
    m_onOpen(std::move(session), peerAddress);
    return id.toLatin1();
}

} // namespace rtmp
