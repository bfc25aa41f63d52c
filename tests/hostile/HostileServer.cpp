/*
 * Plays the remote side of a run, one event for each call. An event checks that the application is
 * in a fitting state, lets the dice and the Forger decide what happens, notes it in the journal
 * and carries it out. False comes back before anything is noted or sent, so the caller can simply
 * draw another event. Chat traffic uses the first connection and video events the last one.
 */
#include "hostile/HostileServer.h"

#include "hostile/Forger.h"
#include "hostile/Journal.h"
#include "support/ScriptedHttp.h"
#include "support/TestPicture.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// One of the requests that still have their handler. Mostly the newest, so that popups get past their loading.
template <typename Request, typename Handler>
Request *pickWaiting(std::deque<Request> &requests, Handler Request::*handler, Dice &dice)
{
    QList<Request *> waiting;
    for (Request &request : requests) {
        if (request.*handler)
            waiting.append(&request);
    }
    if (waiting.isEmpty())
        return nullptr;
    // With four requests waiting, the newest is taken in 60 + 40 / 4 = 70 % of cases, since the
    // even pick can fall on it too.
    return dice.percent(60) ? waiting.last() : dice.pick(waiting);
}

} // namespace

// The list of connections is held by reference, so those added later are seen. link() needs a
// first entry that is still alive.
HostileServer::HostileServer(const QList<QPointer<ScriptedConnection>> &connections, ScriptedHttp &http, Dice &dice,
                             Forger &forger, Journal &journal)
    : m_connections(connections)
    , m_http(http)
    , m_dice(dice)
    , m_forger(forger)
    , m_journal(journal)
{
}

bool HostileServer::send(const QString &callback)
{
    if (!link().isConnected())
        return false;
    const Value arguments = m_forger.argumentsOf(callback);
    // Noted before it is sent, so that the journal has the event ahead of whatever it sets off.
    m_journal.note(u"callback %1 %2"_s.arg(callback, arguments.describe()));
    link().sendList(callback, arguments);
    return true;
}

bool HostileServer::reply()
{
    ScriptedConnection::Call *call = pickWaiting(link().calls, &ScriptedConnection::Call::onReply, m_dice);
    if (!call)
        return false;
    const Value result = m_forger.replyTo(call->name);
    m_journal.note(u"reply %1 %2"_s.arg(call->name, result.describe()));
    call->reply(result);
    return true;
}

bool HostileServer::answerHttp()
{
    ScriptedHttp::Request *request = pickWaiting(m_http.requests, &ScriptedHttp::Request::handler, m_dice);
    if (!request)
        return false;
    if (m_dice.percent(15)) {
        m_journal.note(u"fail "_s + request->url.path());
        request->fail();
        return true;
    }
    QByteArray body = bodyFor(request->url);
    // Cuts a body of 10 bytes to any length from 0 to 10. This comes before the note, which
    // therefore shows what is really sent.
    if (m_dice.percent(15))
        body.truncate(m_dice.below(body.size() + 1));
    m_journal.note(u"answer %1 %2"_s.arg(request->url.path(), QDebug::toString(body)));
    request->answer(body);
    return true;
}

bool HostileServer::dropLink()
{
    // Being open is enough, so a link can also be dropped before it has been accepted.
    if (!link().isOpen())
        return false;
    m_journal.note(u"drop the link"_s);
    drop(link());
    return true;
}

bool HostileServer::acceptLink()
{
    if (!link().isOpen() || link().isConnected())
        return false;
    m_journal.note(u"accept the link"_s);
    link().accept();
    return true;
}

bool HostileServer::disturbVideo()
{
    // A single connection is the chat server's, so there is no video link yet.
    ScriptedConnection *video = m_connections.size() > 1 ? m_connections.last().get() : nullptr;
    if (!video || !video->isOpen())
        return false;
    if (m_dice.percent(15)) {
        m_journal.note(u"drop the video link"_s);
        drop(*video);
    } else if (!video->isConnected()) {
        m_journal.note(u"accept the video link"_s);
        video->accept();
    } else if (ScriptedStream *stream = video->streams.value(video->streams.size() - 1)) {
        const QString code = m_forger.text(u"streamStatus"_s);
        m_journal.note(u"report "_s + code);
        stream->report(code);
    }
    // Also reached when the link is connected but has no stream: value(-1) then gives null, and
    // the event passes without effect.
    return true;
}

void HostileServer::drop(ScriptedConnection &connection)
{
    using enum rtmp::Connection::Error;
    if (m_dice.percent(30)) {
        connection.fail(m_dice.pick({InputOutput, Network, Security}));
        return;
    }
    const QString code =
        m_dice.pick({rtmp::code::connectClosed, rtmp::code::connectFailed, rtmp::code::connectRejected});
    // make() is used instead of text(), so under spoiling the description may be something other
    // than a text.
    connection.end(code, m_forger.make(u"text"_s));
}

QByteArray HostileServer::bodyFor(const QUrl &url)
{
    // toObject() gives an empty object when the session was spoiled into another type, so the body
    // stays valid JSON until answerHttp() cuts it.
    if (url.path().contains(u"oauth"))
        return QJsonDocument(m_forger.make(u"session"_s).toJson().toObject()).toJson(QJsonDocument::Compact);
    // The other 20 % fall through to the log text, so a request for a picture is sometimes
    // answered with something that is none.
    if (url.host().startsWith(u"channels") && m_dice.percent(80))
        return pictureFile(Qt::blue, m_dice.pick({QSize(32, 18), QSize(1, 1), QSize(2000, 1)}));
    return m_forger.text(u"log"_s).toUtf8();
}
