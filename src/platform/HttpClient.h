#pragma once

#include "platform/Clock.h"
#include "platform/HttpAnswerReader.h"

#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QSslSocket;

/// One HTTP/1.1 connection to one server (http or https), carrying one request at a time and kept open between them
/// when the server allows. Answers are read as they arrive and never held beyond their bounds: the socket reads at
/// most a small buffer ahead, and an answer that passes its cap or its time cuts the connection and fails.
class HttpClient final : public QObject
{
public:
    struct Request {
        QByteArray method;
        /// The path with its query.
        QByteArray target;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        qint64 maxBodyBytes = 0;
        /// For the whole exchange, from the connection to the last byte of the answer.
        std::chrono::milliseconds deadline{};
    };

    struct Outcome {
        enum class Failure { None, Closed, Network, Other };

        Failure failure = Failure::None;
        QString description;
        int status = 0;
        QByteArray location;
        QByteArray body;
    };
    /// Runs from the event loop, never inside `send`; not at all once the connection is destroyed.
    using Handler = std::function<void(const Outcome &outcome)>;

    /// The socket reads no further ahead of the answer's reader than this.
    static constexpr qint64 socketBufferBytes = 64 << 10;
    /// Nor does the system's receive buffer of the socket grow beyond this.
    static constexpr int systemBufferBytes = 256 << 10;

    /// Only the scheme, host and port of `server` count.
    HttpClient(const QUrl &server, Clock &clock);
    ~HttpClient() override;

    /// One request at a time: a second one before the handler of the first has run is a programming error.
    void send(Request request, Handler handler);
    bool isBusy() const { return bool(m_handler); }

private:
    void open();
    void write();
    void readAnswer();
    void handleEnd();
    void handleError();
    void succeed();
    void fail(Outcome::Failure failure, const QString &description);
    void complete(Outcome outcome);
    void dropSocket();

    QUrl m_server;
    Clock &m_clock;
    std::unique_ptr<QSslSocket> m_socket;
    bool m_socketReused = false;
    bool m_answerBegun = false;
    Request m_request;
    Handler m_handler;
    std::unique_ptr<HttpAnswerReader> m_reader;
    TimerHandle m_deadline;
};
