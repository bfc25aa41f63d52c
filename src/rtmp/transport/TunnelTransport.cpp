#include "rtmp/transport/TunnelTransport.h"

#include "platform/HttpEngine.h"
#include "rtmp/transport/TunnelAnswer.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace rtmp {

namespace {

constexpr std::chrono::milliseconds shortestPollDelay = 10ms;
constexpr std::chrono::milliseconds longestPollDelay = 500ms;
constexpr qsizetype maxRequestBytes = 256 << 10;
constexpr int httpOk = 200;
constexpr int httpNotFound = 404;

using Failure = HttpEngine::Outcome::Failure;

QUrl serverUrl(const QString &host, quint16 port)
{
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(host);
    url.setPort(port);
    return url;
}

HttpEngine::Request tunnelRequest(const QUrl &address, const QByteArray &body)
{
    return {.url = address,
            // Servers expect one byte in a request that has nothing to say.
            .body = body.isEmpty() ? QByteArray(1, '\0') : body,
            .headers = {{"Content-Type", tunnelContentType}, {"Cache-Control", "no-cache"}},
            .maxBodyBytes = TunnelTransport::maxAnswerBytes,
            .longest = TunnelTransport::answerTimeout,
            // The chat never waits behind the pictures of its server's site.
            .lane = "tunnel"};
}

Ending::Cause causeOf(const HttpEngine::Outcome &outcome)
{
    if (outcome.failure == Failure::Closed || outcome.status == httpNotFound) // not found: the session is gone
        return Ending::Cause::Closed;
    return outcome.failure == Failure::Network ? Ending::Cause::Network : Ending::Cause::Failed;
}

/// A farewell on its way, which keeps the engine that sends it. Its answer ends it, and so does its parent's end,
/// which drops the request. The engine is held here rather than by the request's handler, which the engine may keep
/// after its own end and release only from the event loop.
class Farewell final : public QObject
{
public:
    Farewell(QObject &parent, std::shared_ptr<HttpEngine> engine)
        : QObject(&parent)
        , m_engine(std::move(engine))
    {
    }

private:
    std::shared_ptr<HttpEngine> m_engine;
};

} // namespace

TunnelTransport::TunnelTransport(const QString &host, quint16 port, QObject &farewells, Clock &clock)
    : m_farewells(farewells)
    , m_clock(clock)
    , m_server(serverUrl(host, port))
    , m_http(HttpEngine::shared())
{
    m_pollTimer.setSingleShot(true);
    connect(&m_pollTimer, &QTimer::timeout, this, &TunnelTransport::exchange);
    request(u"/open/1"_s);
}

TunnelTransport::~TunnelTransport()
{
    if (m_sessionId.isEmpty())
        return;
    // The answer, whatever it is, only ends the farewell, which is as bounded as any other request.
    auto *farewell = new Farewell(m_farewells, m_http);
    m_http->send(m_clock, tunnelRequest(address(nextPath(u"close"_s)), {}), farewell,
                 [farewell](const auto &) { farewell->deleteLater(); });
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

QUrl TunnelTransport::address(const QString &path) const
{
    QUrl url = m_server;
    url.setPath(path);
    return url;
}

void TunnelTransport::request(const QString &path, const QByteArray &body)
{
    m_busy = true;
    m_http->send(m_clock, tunnelRequest(address(path), body), this, [this](const HttpEngine::Outcome &outcome) {
        m_busy = false;
        if (hasEnded())
            return;
        if (outcome.failure != Failure::None || outcome.status == httpNotFound) {
            m_sessionId.clear();
            end({causeOf(outcome), outcome.description});
        } else if (outcome.status != httpOk || outcome.body.isEmpty()) {
            end({Ending::Cause::Failed, u"The server does not answer as a tunnel"_s});
        } else if (m_sessionId.isEmpty()) {
            handleOpened(outcome.body);
        } else {
            handleData(outcome.body);
        }
    });
}

void TunnelTransport::exchange()
{
    if (m_busy || hasEnded())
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

void TunnelTransport::handleOpened(const QByteArray &answer)
{
    const std::optional<QString> id = tunnelSessionId(answer);
    if (!id)
        return end({Ending::Cause::Failed, u"The tunnel's session id is malformed"_s});
    m_sessionId = *id;
    wakeUp();
}

void TunnelTransport::handleData(const QByteArray &answer)
{
    const QByteArray bytes = tunnelStreamBytes(answer).value_or(QByteArray());
    if (bytes.isEmpty() && m_outgoing.isEmpty() && !m_finishing) {
        m_pollDelay = std::clamp(m_pollDelay * 2, shortestPollDelay, longestPollDelay);
        m_pollTimer.start(m_pollDelay);
    } else {
        wakeUp();
    }
    deliver(bytes);
}

} // namespace rtmp
