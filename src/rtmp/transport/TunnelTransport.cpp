#include "rtmp/transport/TunnelTransport.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace rtmp {

namespace {

constexpr std::chrono::milliseconds answerTimeout = 15s;
constexpr std::chrono::milliseconds shortestPollDelay = 10ms;
constexpr std::chrono::milliseconds longestPollDelay = 500ms;
constexpr qsizetype maxRequestBytes = 256 << 10;
constexpr qint64 maxAnswerBytes = 32 << 20;

Ending::Cause causeOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ContentNotFoundError: // The server no longer knows the session.
    case QNetworkReply::RemoteHostClosedError:
        return Ending::Cause::Closed;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return Ending::Cause::Network;
    default:
        return Ending::Cause::Failed;
    }
}

} // namespace

TunnelTransport::TunnelTransport(const QString &host, quint16 port, QNetworkAccessManager &network, Clock &clock)
    : m_network(network)
    , m_clock(clock)
{
    m_server.setScheme(u"http"_s);
    m_server.setHost(host);
    m_server.setPort(port);
    m_pollTimer.setSingleShot(true);
    connect(&m_pollTimer, &QTimer::timeout, this, &TunnelTransport::exchange);
    request(u"/open/1"_s);
}

TunnelTransport::~TunnelTransport()
{
    if (m_reply)
        m_reply->disconnect(this);
    if (!m_sessionId.isEmpty()) {
        QNetworkReply *farewell = post(nextPath(u"close"_s), {});
        connect(farewell, &QNetworkReply::readyRead, farewell, &QObject::deleteLater);
        connect(farewell, &QNetworkReply::finished, farewell, &QObject::deleteLater);
        QTimer::singleShot(answerTimeout, farewell, &QObject::deleteLater);
    }
}

void TunnelTransport::write(const QByteArray &bytes)
{
    m_outgoing.append(bytes);
    wakeUp();
}

void TunnelTransport::finish()
{
    m_finishing = true;
    wakeUp();
}

void TunnelTransport::wakeUp()
{
    m_pollDelay = 0ms;
    m_pollTimer.start(m_pollDelay);
}

QString TunnelTransport::nextPath(const QString &command)
{
    return u"/%1/%2/%3"_s.arg(command, m_sessionId, QString::number(m_sequence++));
}

QNetworkReply *TunnelTransport::post(const QString &path, const QByteArray &body)
{
    QNetworkRequest request(m_server.resolved(QUrl(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(tunnelContentType));
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Servers expect one byte in a request that has nothing to say.
    return m_network.post(request, body.isEmpty() ? QByteArray(1, '\0') : body);
}

void TunnelTransport::request(const QString &path, const QByteArray &body)
{
    m_reply.reset(post(path, body));
    m_reply->setReadBufferSize(maxAnswerBytes);
    // Queued, because the reply is destroyed while its answer is handled.
    connect(m_reply.get(), &QNetworkReply::finished, this, &TunnelTransport::handleAnswer, Qt::QueuedConnection);
    connect(m_reply.get(), &QNetworkReply::readyRead, this, [this] {
        if (m_reply->bytesAvailable() >= maxAnswerBytes)
            end({Ending::Cause::Failed, u"A tunnel answer is too long"_s});
    });
    m_answerDeadline = m_clock.after(answerTimeout, [this] {
        end({Ending::Cause::Failed, u"The tunnel does not answer"_s});
    });
}

void TunnelTransport::exchange()
{
    if (m_reply || hasEnded())
        return;
    if (!m_outgoing.isEmpty()) {
        request(nextPath(u"send"_s), m_outgoing.left(maxRequestBytes));
        m_outgoing.remove(0, maxRequestBytes);
    } else if (m_finishing) {
        end({Ending::Cause::Closed, {}});
    } else {
        request(nextPath(u"idle"_s));
    }
}

void TunnelTransport::handleAnswer()
{
    constexpr int httpOk = 200;
    if (hasEnded())
        return;
    const std::unique_ptr<QNetworkReply> reply = std::move(m_reply);
    reply->disconnect(this);
    m_answerDeadline = {};

    if (reply->error() != QNetworkReply::NoError) {
        m_sessionId.clear();
        end({causeOf(reply->error()), reply->errorString()});
    } else if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) != httpOk || reply->bytesAvailable() == 0) {
        end({Ending::Cause::Failed, u"The server does not answer as a tunnel"_s});
    } else if (m_sessionId.isEmpty()) {
        handleOpened(reply->readAll());
    } else {
        handleData(reply->readAll());
    }
}

void TunnelTransport::handleOpened(const QByteArray &answer)
{
    // The id becomes a piece of every later path.
    static const QRegularExpression validId(uR"(^[\w+=~-][\w+=~.-]{0,127}$)"_s);
    const QString id = QString::fromLatin1(answer).trimmed();
    if (!validId.match(id).hasMatch())
        return end({Ending::Cause::Failed, u"The tunnel's session id is malformed"_s});
    m_sessionId = id;
    wakeUp();
}

void TunnelTransport::handleData(const QByteArray &answer)
{
    // The first byte suggests a polling delay, in a unit on which servers do not agree.
    const QByteArray bytes = answer.sliced(1);
    if (bytes.isEmpty() && m_outgoing.isEmpty() && !m_finishing) {
        m_pollDelay = std::clamp(m_pollDelay * 2, shortestPollDelay, longestPollDelay);
        m_pollTimer.start(m_pollDelay);
    } else {
        wakeUp();
    }
    deliver(bytes);
}

} // namespace rtmp
