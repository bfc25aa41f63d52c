/*
 * Plays media over a link in two steps: `play` asks the server for a message stream id, and the
 * reply starts playback on it. One request at a time is under way; a play made meanwhile only
 * replaces `m_playArguments`, so the reply serves the latest one. Setting `m_id` to 0 silences
 * what still arrives for the old id. The link is held weakly, and without it nothing is sent.
 */
#include "rtmp/LinkStream.h"

#include "rtmp/Link.h"

#include <QPointer>

#include <utility>

using namespace Qt::StringLiterals;

namespace rtmp {

namespace {

void deleteStream(Link &link, quint32 id)
{
    if (id == 0)
        return;
    link.call({u"closeStream"_s, Value::list(), id});
    link.call({u"deleteStream"_s, Value::list({id})});
}

} // namespace

LinkStream::LinkStream(const std::shared_ptr<Link> &link)
    : m_link(link)
{
    if (!link)
        return;
    connect(link.get(), &Link::commandReceived, this, [this](const Command &command) {
        if (owns(command.streamId) && command.name == "onStatus"_L1)
            Q_EMIT statusReceived(Status::fromInfo(command.arguments[0]));
    });
    connect(link.get(), &Link::mediaReceived, this, [this](quint32 id, const MediaMessage &message) {
        if (owns(id))
            Q_EMIT messageReceived(message);
    });
    connect(link.get(), &Link::streamBegan, this, [this](quint32 id) {
        if (owns(id))
            Q_EMIT began();
    });
    connect(link.get(), &Link::streamEnded, this, [this](quint32 id) {
        if (owns(id))
            Q_EMIT ended();
    });
}

LinkStream::~LinkStream()
{
    close();
}

void LinkStream::play(const QString &name, int start)
{
    close();
    m_playArguments = Value::list({name, start});
    // The flag is raised only when there is a link to carry the request.
    if (const auto link = m_link.lock(); link && !std::exchange(m_awaitingId, true))
        requestId(*link);
}

void LinkStream::setBufferTime(std::chrono::milliseconds time)
{
    m_bufferTime = time;
    sendBufferTime();
}

void LinkStream::close()
{
    m_playArguments.reset();
    if (const auto link = m_link.lock())
        deleteStream(*link, std::exchange(m_id, 0));
}

void LinkStream::requestId(Link &link)
{
    const QPointer<LinkStream> self(this);
    // The link owns these handlers and runs them itself, so the bare reference holds. The stream
    // may be gone or closed by then, and the unwanted id is given back to the server.
    const auto onResult = [self, &link](const Value &result) {
        const auto id = static_cast<quint32>(result.toInt());
        // Cleared before `fail` emits, so that a receiver can play again from inside the signal.
        if (self)
            self->m_awaitingId = false;
        if (!self || !self->m_playArguments)
            deleteStream(link, id);
        else if (id == 0)
            self->fail();
        else
            self->startPlaying(id);
    };
    link.call({u"createStream"_s}, onResult, [onResult](const Value &) { onResult(0); });
}

void LinkStream::startPlaying(quint32 id)
{
    m_id = id;
    // Needs `m_id`, and goes before the play command so that the server knows the buffer when it
    // starts.
    sendBufferTime();
    if (const auto link = m_link.lock())
        link->call({u"play"_s, *m_playArguments, m_id});
}

void LinkStream::fail()
{
    Q_EMIT statusReceived(
        Status::fromInfo(statusInfo(u"error"_s, code::streamFailed, u"The server gives no stream"_s)));
}

void LinkStream::sendBufferTime()
{
    if (const auto link = m_link.lock(); link && m_id != 0)
        link->send(Message::control(ControlEvent::SetBufferLength, bigEndian(m_id, quint32(m_bufferTime.count()))));
}

} // namespace rtmp
