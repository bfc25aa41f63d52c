/*
 * Sends one request at a time over a socket that is kept for the next one where possible. `send`
 * writes at once on a connected socket, or opens a new one whose connected or encrypted signal
 * leads to `write`. The socket's signals then feed the reader until `succeed` or `fail` ends the
 * exchange through `complete`. A null `m_reader` means that no answer is awaited, while
 * `m_handler` stays set until the queued call takes it, and that is what `isBusy` reports.
 */
#include "platform/HttpClient.h"

#include <QSslSocket>

using namespace Qt::StringLiterals;

namespace {

constexpr quint16 httpPort = 80;
constexpr quint16 httpsPort = 443;

} // namespace

HttpClient::HttpClient(const QUrl &server, Clock &clock)
    : m_server(server)
    , m_clock(clock)
{
}

HttpClient::~HttpClient()
{
    dropSocket();
}

void HttpClient::send(Request request, Handler handler)
{
    Q_ASSERT(!isBusy());
    m_request = std::move(request);
    m_handler = std::move(handler);
    // The reader is needed before anything is written, because `handleEnd` and `handleError` take
    // its absence for an idle connection: a failure to connect would otherwise not reach the
    // handler.
    m_reader = std::make_unique<HttpAnswerReader>(m_request.maxBodyBytes);
    m_deadline = m_clock.after(m_request.deadline,
                               [this] { fail(Outcome::Failure::Other, u"The server does not answer in time"_s); });
    const bool reusable = m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
    if (!reusable)
        open();
    m_socketReused = reusable;
    if (reusable)
        write();
}

void HttpClient::open()
{
    dropSocket();
    m_socket = std::make_unique<QSslSocket>();
    m_socket->setReadBufferSize(socketBufferBytes);
    QSslSocket &socket = *m_socket;
    connect(&socket, &QIODevice::readyRead, this, &HttpClient::readAnswer);
    connect(&socket, &QAbstractSocket::disconnected, this, &HttpClient::handleEnd);
    connect(&socket, &QAbstractSocket::errorOccurred, this, &HttpClient::handleError);
    const auto host = m_server.host();
    if (m_server.scheme() == "https"_L1) {
        connect(&socket, &QSslSocket::encrypted, this, &HttpClient::write);
        socket.connectToHostEncrypted(host, quint16(m_server.port(httpsPort)));
    } else {
        connect(&socket, &QAbstractSocket::connected, this, &HttpClient::write);
        socket.connectToHost(host, quint16(m_server.port(httpPort)));
    }
}

void HttpClient::write()
{
    // Left to itself, the system lets the window grow to many megabytes, which a flood would fill before the cap.
    m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, systemBufferBytes);
    // `write` runs a second time when a request is repeated on a new socket, so the reader starts
    // afresh here.
    m_reader = std::make_unique<HttpAnswerReader>(m_request.maxBodyBytes);
    m_answerBegun = false;
    const int defaultPort = m_server.scheme() == "https"_L1 ? httpsPort : httpPort;
    QByteArray host = m_server.host(QUrl::FullyEncoded).toLatin1();
    // An IPv6 address contains colons itself, so it gets its brackets before a port is added:
    // `::1` with port 8080 becomes `[::1]:8080`.
    if (host.contains(':'))
        host = '[' + host + ']';
    if (m_server.port(defaultPort) != defaultPort)
        host += ':' + QByteArray::number(m_server.port());
    QByteArray head = m_request.method + ' ' + m_request.target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const auto &[name, value] : std::as_const(m_request.headers))
        head += name + ": " + value + "\r\n";
    // Requests other than GET state their length even when it is 0, so that the server knows where
    // they end.
    if (m_request.method != "GET")
        head += "Content-Length: " + QByteArray::number(m_request.body.size()) + "\r\n";
    m_socket->write(head + "\r\n" + m_request.body);
}

void HttpClient::readAnswer()
{
    if (!m_reader) {
        // Nothing was asked: a server that talks out of turn cannot be trusted with the next request.
        return dropSocket();
    }
    while (m_socket->bytesAvailable() > 0 && m_reader->state() == HttpAnswerReader::State::Reading) {
        m_answerBegun = true;
        m_reader->read(m_socket->read(socketBufferBytes));
    }
    if (m_reader->state() == HttpAnswerReader::State::Done)
        succeed();
    else if (m_reader->state() == HttpAnswerReader::State::Failed)
        fail(Outcome::Failure::Other, QString::fromLatin1(m_reader->failure()));
}

void HttpClient::handleEnd()
{
    if (!m_reader)
        return dropSocket();
    // Bytes that came before the close may still be in the socket's buffer and complete the
    // answer. In that case `m_reader` is null afterwards and the exchange is already over.
    readAnswer();
    if (!m_reader)
        return;
    if (m_socketReused && !m_answerBegun) {
        // The server let the idle connection go just as the request left: it gets the request once more.
        open();
        // With the flag cleared, a close of the new connection counts as a failure, so the request
        // is repeated once at most.
        m_socketReused = false;
        return;
    }
    if (m_reader->readEnd() == HttpAnswerReader::State::Done)
        succeed();
    else
        fail(Outcome::Failure::Closed, QString::fromLatin1(m_reader->failure()));
}

void HttpClient::handleError()
{
    using Error = QAbstractSocket::SocketError;
    const Error error = m_socket->error();
    // A close by the peer can be the proper end of a body without a stated length, so it is not
    // treated as an error yet.
    if (error == Error::RemoteHostClosedError)
        return handleEnd();
    if (!m_reader)
        return dropSocket();
    fail(error == Error::NetworkError ? Outcome::Failure::Network : Outcome::Failure::Other, m_socket->errorString());
}

void HttpClient::succeed()
{
    // Everything is taken from the reader before it is reset, and `keepsConnection` must be asked
    // before that too.
    Outcome outcome{Outcome::Failure::None, {}, m_reader->status(), m_reader->header("Location"), m_reader->body()};
    if (!m_reader->keepsConnection())
        dropSocket();
    m_reader.reset();
    complete(std::move(outcome));
}

void HttpClient::fail(Outcome::Failure failure, const QString &description)
{
    // The rest of an abandoned answer could still arrive and be taken for the next one, so the
    // socket goes with it.
    dropSocket();
    complete({failure, description, 0, {}, {}});
}

void HttpClient::complete(Outcome outcome)
{
    m_deadline = {};
    m_reader.reset();
    m_request = {};
    // Handlers often destroy their connection, which must not happen under one of its sockets' signals. Until the
    // handler has run, the connection stays busy, so that answers are taken in the order of their requests.
    QMetaObject::invokeMethod(
        this, [this, outcome = std::move(outcome)] { std::exchange(m_handler, {})(outcome); }, Qt::QueuedConnection);
}

void HttpClient::dropSocket()
{
    if (!m_socket)
        return;
    // `abort` can emit `disconnected`, which would lead back into `handleEnd`, so the signals are
    // cut first. The socket may be the sender of the signal being handled, hence `deleteLater`.
    m_socket->disconnect(this);
    m_socket->abort();
    m_socket.release()->deleteLater();
}
