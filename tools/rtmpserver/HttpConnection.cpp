/*
 * Serves HTTP requests from one socket, one after another. Arriving bytes collect in m_input;
 * serve() has readHead() take a head off the front, waits for m_bodyLength bytes of body, then
 * calls the handler and writes its answer. Between calls, m_request holds a head whose body is
 * incomplete, so a request may arrive in any number of pieces, and several may arrive at once. A
 * head that cannot be served gets an error status and ends the connection.
 */
#include "rtmpserver/HttpConnection.h"

#include <QTcpSocket>
#include <QUrl>

#include <utility>

namespace {

// 16 KiB for a head, 16 MiB for a body and 64 MiB of answers that the client has not yet fetched.
constexpr qsizetype maxHeadBytes = 16 << 10;
constexpr qsizetype maxBodyBytes = 16 << 20;
constexpr qint64 maxUnsentBytes = 64 << 20;

enum HttpStatus { BadRequest = 400, NotFound = 404, LengthRequired = 411, ContentTooLarge = 413 };

QByteArray reasonPhrase(int status)
{
    if (status == NotFound)
        return "Not Found";
    return status < BadRequest ? "OK" : "Error";
}

std::optional<HttpRequest> parseHead(const QByteArray &head)
{
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> words = lines.takeFirst().trimmed().split(' ');
    if (words.size() != 3 || !words.at(2).startsWith("HTTP/1."))
        return std::nullopt;

    const QUrl target = QUrl::fromEncoded(words.at(1));
    HttpRequest request;
    request.method = words.at(0);
    request.path = target.path();
    request.query = QUrlQuery(target);
    // HTTP/1.0 closes after each answer unless told otherwise. This goes in first, so that a
    // Connection header from the client replaces it.
    if (words.at(2) == "HTTP/1.0")
        request.headers.insert("connection", "close");
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        // Refuses a line without a colon (-1) as well as one with an empty name (0).
        if (colon <= 0)
            return std::nullopt;
        request.headers.insert(line.first(colon).toLower(), line.sliced(colon + 1).trimmed());
    }
    return request;
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, HttpHandler handler, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_handler(std::move(handler))
{
    m_socket->setParent(this);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::serve);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // A socket adopted from elsewhere may already hold a request, for which readyRead need not
    // come again.
    serve();
}

void HttpConnection::serve()
{
    const QByteArray bytes = m_socket->readAll();
    // Input is still read off the socket while it is closing, but no longer kept or answered.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_input.append(bytes);

    // Each round answers one request; the state is checked again because the round may have closed
    // the socket.
    while (m_socket->state() == QAbstractSocket::ConnectedState) {
        if (!(m_request || readHead()) || m_input.size() < m_bodyLength)
            return;
        HttpRequest request = *std::exchange(m_request, std::nullopt);
        request.body = m_input.first(m_bodyLength);
        request.peerAddress = m_socket->peerAddress();
        m_input.remove(0, m_bodyLength);

        // The answer to HEAD still states the length of the body it leaves out.
        respond(m_handler(request), request.method != "HEAD");
        // A client that sends requests without reading the answers would otherwise let the unsent
        // bytes pile up in memory.
        if (m_socket->bytesToWrite() > maxUnsentBytes)
            m_socket->abort();
        else if (request.headers.value("connection").toLower() == "close")
            m_socket->disconnectFromHost();
    }
}

bool HttpConnection::readHead()
{
    constexpr QByteArrayView blankLine = "\r\n\r\n";
    const qsizetype headLength = m_input.indexOf(blankLine);
    if (headLength < 0 || headLength > maxHeadBytes) {
        // Without a blank line the head may just be incomplete, so it is refused only once more
        // than 16 KiB have gathered.
        if (m_input.size() > maxHeadBytes)
            refuse(BadRequest);
        return false;
    }

    std::optional<HttpRequest> request = parseHead(m_input.first(headLength));
    m_input.remove(0, headLength + blankLine.size());
    bool hasLength = false;
    // A missing length counts as 0. A head that did not parse leaves hasLength false, so the first
    // branch below catches it before request is dereferenced.
    m_bodyLength = request ? request->headers.value("content-length", "0").toLongLong(&hasLength) : 0;
    if (!hasLength || m_bodyLength < 0)
        refuse(BadRequest);
    else if (request->headers.contains("transfer-encoding"))
        refuse(LengthRequired);
    else if (m_bodyLength > maxBodyBytes)
        refuse(ContentTooLarge);
    else
        m_request = std::move(request);
    return m_request.has_value();
}

void HttpConnection::respond(const HttpResponse &response, bool withBody)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
        head += "Content-Type: " + response.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
    m_socket->write(withBody ? head + response.body : head);
}

void HttpConnection::refuse(int status)
{
    respond({status});
    // Closes after the pending answer has been sent, whereas abort() would drop it.
    m_socket->disconnectFromHost();
}
