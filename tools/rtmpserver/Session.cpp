/*
 * Leads one client from greeting to end through the states Greeting, Requested, Accepted and
 * Closing. Commands from the Link pass through handle(), which admits by state: first a connect,
 * which the owner answers with accept() or reject(), and after acceptance the stream commands,
 * which become signals. Both the link's end and a missed deadline lead to finish(), which emits
 * closed().
 */
#include "rtmpserver/Session.h"

#include "rtmp/Link.h"
#include "rtmp/Status.h"
#include "rtmp/Stream.h"
#include "rtmpserver/ServerHandshake.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace rtmp {

namespace {

/// How long a client may take over its greeting, or over fetching our last words.
constexpr std::chrono::milliseconds patience = 30s;
// Both are announced to the client in accept(): the window in bytes, and the size of the chunks
// that the server sends.
constexpr quint32 windowBytes = 2'500'000;
constexpr quint32 chunkBytes = 4096;

} // namespace

Session::Session(std::unique_ptr<Transport> transport, const QHostAddress &peerAddress, bool tunnelled, Clock &clock,
                 QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_link(std::make_shared<Link>(std::move(transport), std::make_unique<ServerHandshake>()))
    , m_peerAddress(peerAddress)
    , m_tunnelled(tunnelled)
{
    connect(m_link.get(), &Link::commandReceived, this, &Session::handle);
    connect(m_link.get(), &Link::bufferLengthSet, this, &Session::bufferTimeChanged);
    connect(m_link.get(), &Link::ended, this, &Session::finish);
    // The limit also covers a client that completes the handshake but never sends its connect
    // command.
    finishUnlessDoneSoon();
}

Session::~Session()
{
    m_link->close();
}

bool Session::isEncrypted() const
{
    return m_link->isEncrypted();
}

void Session::accept()
{
    constexpr quint8 dynamicLimit = 2;
    // Makes a second accept(), or one after reject() or close(), do nothing.
    if (m_state != State::Requested)
        return;
    m_state = State::Accepted;
    m_link->send({Message::Type::WindowSize, bigEndian(windowBytes)});
    m_link->send({Message::Type::SetPeerBandwidth, bigEndian(windowBytes, dynamicLimit)});
    m_link->send({Message::Type::SetChunkSize, bigEndian(chunkBytes)});

    const Value info = statusInfo(u"status"_s, code::connectSuccess, u"Connection succeeded"_s);
    // Built from the stored connect command, so the reply belongs to that call even if accept()
    // comes much later.
    Command reply = m_connect.result(info);
    reply.properties = Value::record({{"fmsVer", "FMS/3,5,1,1"}, {"capabilities", 31}});
    m_link->send(reply.toMessage());
}

void Session::reject(const Value &fields)
{
    if (m_state != State::Requested)
        return;
    Value info = statusInfo(u"error"_s, code::connectRejected, u"Connection refused"_s);
    // The caller's fields are set after the standard ones, so they can add to the refusal.
    for (const Value::Entry &field : fields.entries())
        info.set(field.key, field.value);
    m_link->send(m_connect.error(info).toMessage());
    close();
}

void Session::close()
{
    if (m_state == State::Closing)
        return;
    // Set first, so that a repeated close() does not start the wait anew. The session lives on
    // until the link ends or the 30 seconds are over.
    m_state = State::Closing;
    m_link->finish();
    finishUnlessDoneSoon();
}

void Session::callWith(const QString &name, ReplyHandler onReply, const ValueList &arguments)
{
    m_link->call({name, Value::list(arguments)}, std::move(onReply));
}

void Session::sendStatus(quint32 streamId, const QString &statusCode)
{
    // Decides the level the client sees: a code ending in "Failed" or the one for a missing stream
    // is an error, any other a status.
    const bool failed = statusCode.endsWith("Failed"_L1) || statusCode == code::playStreamNotFound;
    // The start and the stop of playback are also told by a control event, sent ahead of the
    // status.
    if (statusCode == code::playStart)
        m_link->send(Message::control(ControlEvent::StreamBegin, bigEndian(streamId)));
    else if (statusCode == code::playStop)
        m_link->send(Message::control(ControlEvent::StreamEnd, bigEndian(streamId)));
    const Value info = statusInfo(failed ? u"error"_s : u"status"_s, statusCode, u""_s);
    m_link->call({u"onStatus"_s, Value::list({info}), streamId});
}

void Session::sendMedia(quint32 streamId, const MediaMessage &message)
{
    m_link->send({static_cast<Message::Type>(message.type), message.payload, streamId, message.timestamp});
}

void Session::handle(const Command &command)
{
    if (m_state == State::Greeting && command.name == "connect"_L1) {
        m_state = State::Requested;
        // The client has done its part, so the owner may take as long as it likes to decide.
        m_deadline = {};
        m_connect = command;
        // Emitted last, because a receiver may call accept() or reject() at once, and both need
        // the state and m_connect.
        Q_EMIT requested();
    } else if (m_state != State::Accepted) {
        // Before acceptance, and while closing, other commands are answered with an empty handler
        // instead of the owner's.
        m_link->answer(command, {});
    } else if (command.name == "createStream"_L1) {
        // Counts upwards, so a deleted stream's number is not given out again.
        m_link->send(command.result(++m_lastStreamId).toMessage());
    } else if (command.name == "deleteStream"_L1) {
        Q_EMIT streamDeleted(static_cast<quint32>(command.arguments[0].toInt()));
    } else if (command.streamId == 0) {
        // Stream 0 is the connection itself; other commands on it are calls for the owner's
        // handler.
        m_link->answer(command, m_callHandler);
    } else if (command.name == "play"_L1) {
        // A start that is missing or not a number falls back to liveOrRecorded.
        const Value start = command.arguments[1];
        Q_EMIT playRequested(command.streamId, command.arguments[0].toText(),
                             start.isNumber() ? start.toInt() : Stream::liveOrRecorded);
    }
}

void Session::finish()
{
    m_state = State::Closing;
    // Clears the limit, so that it does not call finish() again after the link has ended.
    m_deadline = {};
    m_link->close();
    Q_EMIT closed();
}

void Session::finishUnlessDoneSoon()
{
    // Each call puts a fresh 30 seconds in place of the former limit.
    m_deadline = m_clock.after(patience, [this] { finish(); });
}

} // namespace rtmp

#include "moc_Session.cpp"
