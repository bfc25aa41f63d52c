/*
 * Runs one connection attempt at a time. `connectTo` parses the address, builds a link over a
 * transport and sends the connect command; other calls wait in the link until the server accepts.
 * A refusal, the deadline, the link's ending and a bad address all lead to `end`, which closes
 * first and then reports. `close` itself emits nothing, and raises `m_attempt` so that queued or
 * interrupted work can tell that it is stale.
 */
#include "rtmp/SocketConnection.h"

#include "platform/EventLoop.h"
#include "rtmp/Address.h"
#include "rtmp/Link.h"
#include "rtmp/LinkStream.h"
#include "rtmp/handshake/ClientHandshake.h"
#include "rtmp/transport/SocketTransport.h"
#include "rtmp/transport/TunnelTransport.h"

#include <QPointer>

#include <utility>

using namespace Qt::StringLiterals;

namespace rtmp {

namespace {

Value connectProperties(const QString &url, const Address &address)
{
    constexpr int allAudioCodecs = 0x0FFF;
    constexpr int allVideoCodecs = 0x00FF;
    constexpr int amf0 = 0;
    return Value::record({
        {"app", address.application.isNull() ? u""_s : address.application},
        {"flashVer", "LNX 9,0,124,2"},
        {"tcUrl", url},
        {"fpad", false},
        {"audioCodecs", allAudioCodecs},
        {"videoCodecs", allVideoCodecs},
        {"objectEncoding", amf0},
    });
}

Status failure(const QString &description)
{
    return Status::fromInfo(statusInfo(u"error"_s, code::connectFailed, description));
}

std::optional<Connection::Error> errorOf(Ending::Cause cause)
{
    switch (cause) {
    case Ending::Cause::InputOutput:
        return Connection::Error::InputOutput;
    case Ending::Cause::Network:
        return Connection::Error::Network;
    case Ending::Cause::Security:
        return Connection::Error::Security;
    case Ending::Cause::Closed:
    case Ending::Cause::Failed:
        break;
    }
    return std::nullopt;
}

} // namespace

SocketConnection::SocketConnection(Clock &clock, TransportOpener openTransport)
    : m_clock(clock)
    , m_openTransport(std::move(openTransport))
{
}

SocketConnection::~SocketConnection()
{
    close();
}

void SocketConnection::connectTo(const QString &url, const ValueList &arguments)
{
    close();
    m_url = url;

    const std::optional<Address> address = Address::parse(url);
    if (!address) {
        // Reported from the event loop, not from inside `connectTo`. If a `close` or another
        // `connectTo` comes first and takes `m_attempt` from 1 to 2, the captured 1 no longer
        // matches and nothing is reported.
        const auto fail = [this, attempt = m_attempt] {
            if (attempt == m_attempt)
                end(failure(u"The address is no RTMP address"_s));
        };
        QMetaObject::invokeMethod(this, fail, Qt::QueuedConnection);
        return;
    }

    // The losses are told on the connection, so that one that is gone tells nothing.
    m_link =
        std::make_shared<Link>(openTransport(*address), std::make_unique<ClientHandshake>(address->encrypted), this);
    connect(m_link.get(), &Link::commandReceived, this, &SocketConnection::handleCommand);
    connect(m_link.get(), &Link::ended, this, &SocketConnection::handleEnding);
    m_link->call(
        {.name = u"connect"_s, .arguments = Value::list(arguments), .properties = connectProperties(url, *address)},
        [this](const Value &info) { handleConnectResult(info); }, [this](const Value &info) { handleRefusal(info); });
    // Must follow the connect call: held as well, connect would wait for a release that only its
    // own reply brings.
    m_link->holdCalls();
    m_deadline = m_clock.after(connectTimeout, [this] { end(failure(u"The server does not answer"_s)); });
}

void SocketConnection::close()
{
    ++m_attempt;
    m_connected = false;
    m_deadline = {};
    // Moved out, so `m_link` is already null while the link releases its handlers. `disconnect`
    // cuts off the receivers in the streams too, which is how they fall silent.
    if (const std::shared_ptr<Link> link = std::move(m_link)) {
        link->disconnect();
        link->close();
    }
}

void SocketConnection::callWith(const QString &name, ReplyHandler onReply, const ValueList &arguments,
                                LossHandler onLoss)
{
    if (!m_link) {
        if (onLoss && !noEventLoopWillRun())
            QMetaObject::invokeMethod(this, onLoss, Qt::QueuedConnection);
        return;
    }
    // No error handler is passed, so an error reply releases both handlers uncalled.
    m_link->call({name, Value::list(arguments)}, std::move(onReply), {}, std::move(onLoss));
}

std::unique_ptr<Stream> SocketConnection::createStream()
{
    // The stream stays tied to the link of this moment. Without one it sends nothing, and a later
    // `connectTo` does not revive it.
    return std::make_unique<LinkStream>(m_link);
}

std::unique_ptr<Transport> SocketConnection::openTransport(const Address &address)
{
    if (m_openTransport)
        return m_openTransport(address);
    if (!address.tunnelled)
        return std::make_unique<SocketTransport>(address.host, address.port);
    return std::make_unique<TunnelTransport>(address.host, address.port, m_farewells, m_clock);
}

void SocketConnection::handleConnectResult(const Value &info)
{
    if (info["level"] == "error")
        return handleRefusal(info);
    m_connected = true;
    m_deadline = {};
    // Held calls leave before any that a receiver of the status makes.
    m_link->releaseCalls();
    Q_EMIT statusReceived({code::connectSuccess, info});
}

void SocketConnection::handleRefusal(const Value &info)
{
    // Any code but the rejected one becomes the failed one, while `info` keeps the server's own:
    // "NetConnection.Connect.InvalidApp" is reported as `connectFailed`.
    end({info["code"].toText() == code::connectRejected ? code::connectRejected : code::connectFailed, info});
}

void SocketConnection::handleCommand(const Command &command)
{
    if (command.name != "onStatus"_L1)
        return m_link->answer(command, callHandler());
    // A status on a message stream is left to the `LinkStream` that owns the id.
    if (command.streamId != 0)
        return;

    // A success status is passed over below, because `handleConnectResult` reports the success.
    const Status status = Status::fromInfo(command.arguments[0]);
    if (status.code == code::connectRejected || status.code == code::connectFailed)
        end(status);
    else if (status.code == code::connectClosed)
        handleEnding({Ending::Cause::Closed, status.info["description"].toText()});
    else if (status.code != code::connectSuccess)
        Q_EMIT statusReceived(status);
}

void SocketConnection::handleEnding(const Ending &ending)
{
    // A server that closes an accepted connection ends it with a plain status. The same close
    // before acceptance is a failed connect, though without an error, since `errorOf` gives none
    // for it.
    if (m_connected && ending.cause == Ending::Cause::Closed)
        end(Status::fromInfo(statusInfo(u"status"_s, code::connectClosed, ending.description)));
    else
        end(failure(ending.description), errorOf(ending.cause));
}

void SocketConnection::end(const Status &status, std::optional<Error> error)
{
    // Releasing the reply handlers and reporting the error both run the application's code.
    const QPointer<SocketConnection> self(this);
    // `close` adds one, so from 4 the expected number is 5. A receiver of the error that connects
    // again makes it 6, and the old attempt's status is dropped.
    const auto undisturbed = [&self, attempt = m_attempt + 1] { return self && self->m_attempt == attempt; };
    close();
    if (error && undisturbed())
        Q_EMIT errorOccurred(*error);
    if (undisturbed())
        Q_EMIT statusReceived(status);
}

} // namespace rtmp
