#pragma once

#include "platform/Clock.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

class HttpTransfer;

/// Every HTTP and HTTPS request of the application, on libcurl's multi interface run by the event loop of the thread
/// that made the engine: libcurl's sockets wake it through socket notifiers, and libcurl's timeouts through one timer.
/// One engine at a time serves all who hold it, so that they share its connections, names and TLS sessions. It keeps
/// at most a few answers of one site under way at once, over any protocol and through any proxy, and the others wait
/// their turn in the order they were sent.
class HttpEngine final : public QObject
{
public:
    /// As browsers do, so that a hostile site holds no more than these few answers at once.
    static constexpr int maxAnswersFromASite = 6;

    struct Request {
        QUrl url;
        /// Sent as a POST when present.
        std::optional<QByteArray> body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        /// A longer body, counted as it is decoded, fails as soon as it passes this.
        qint64 maxBodyBytes = 0;
        /// For the whole exchange, redirects included, on the clock that the request is sent with.
        std::chrono::milliseconds longest{};
        /// An answer that arrives more slowly than this for a whole window fails; an empty window checks nothing.
        qint64 slowestBytesPerSecond = 0;
        std::chrono::seconds slowWindow{};
        /// Redirects are followed over http and https only, and never from https to http.
        int maxRedirects = 0;
        /// Requests of one lane never wait for those of another to the same site, so that a lane of its own keeps a
        /// conversation moving behind any number of downloads.
        QByteArray lane;
    };

    struct Outcome {
        /// Closed: the server hung up before the answer was whole. Network: the path to the server is gone.
        enum class Failure { None, Closed, Network, Other };

        Failure failure = Failure::None;
        QString description;
        /// The status of the last answer, whatever it is; zero after a failure.
        int status = 0;
        QByteArray body;
    };
    using Handler = std::function<void(const Outcome &outcome)>;

    /// The engine of the application's thread, made anew when nobody holds one.
    static std::shared_ptr<HttpEngine> shared();

    HttpEngine(const HttpEngine &) = delete;
    HttpEngine &operator=(const HttpEngine &) = delete;
    ~HttpEngine() override;

    /// Ends in exactly one call of the handler, from the event loop and never inside `send`; not at all once `context`
    /// is destroyed, which drops the request.
    void send(Clock &clock, Request request, QObject *context, Handler handler);

    /// Certificates in PEM that are trusted beside the system's store, for servers of one's own.
    void trustAlso(const QByteArray &certificates) { m_alsoTrusted = certificates; }

private:
    struct Exchange;
    struct Watch;

    HttpEngine();

    /// The site and the lane that an exchange's current address counts against.
    static QByteArray roadOf(const Exchange &exchange);
    void begin(Exchange &exchange);
    void start(Exchange &exchange);
    /// Ends the exchange's transfer, if it has one, and lets the next that waits for its road go.
    void release(Exchange &exchange);
    void act(int socket, int events);
    void collectFinished();
    void finish(Exchange *exchange, HttpEngine::Outcome outcome);
    void drop(Exchange *exchange);
    void watch(int socket, int what);

    static int onSocket(void *easy, int socket, int what, void *engine, void *);
    static int onTimeout(void *multi, long milliseconds, void *engine);

    void *m_multi = nullptr;
    /// Wakes libcurl when its own timeouts are due, which run on real time whatever the platform clock does.
    QTimer m_timeout;
    std::unordered_map<int, std::unique_ptr<Watch>> m_watches;
    std::unordered_map<Exchange *, std::unique_ptr<Exchange>> m_exchanges;
    /// By road: how many exchanges have a transfer under way, and those that wait for one, first come first.
    QHash<QByteArray, int> m_underWay;
    QHash<QByteArray, std::deque<Exchange *>> m_waiting;
    QByteArray m_alsoTrusted;
};
