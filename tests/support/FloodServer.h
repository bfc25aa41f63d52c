#pragma once

#include "support/Listener.h"
#include "support/Testing.h"

#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

/// An HTTP server on loopback, plain or over TLS, that answers as a hostile peer may: with a head and then a body that
/// never ends, fast or slowly, or with an answer cut off without a word. It counts what the client made it send and
/// sees the client hang up. Requests on one connection are answered in turn; their bodies are skipped by their stated
/// length.
class FloodServer : public QObject
{
public:
    enum class Flow { Once, Flood, Trickle, Cut };

    /// No flood goes further than this, so a client that never hangs up cannot fill the machine.
    static constexpr qint64 ceilingBytes = qint64{512} << 20;

    struct Answer {
        QByteArray bytes;
        /// What follows the bytes: nothing; the piece again and again, as fast as the client takes it or a few bytes
        /// of it now and then; or the end of the connection, over TLS without the message that closes it.
        Flow flow = Flow::Once;
        QByteArray piece;
        /// How a trickle goes.
        qsizetype trickleBytes = 1;
        std::chrono::milliseconds trickleInterval = 20ms;
        /// A flood or a trickle stops after this many bytes.
        qint64 limit = ceilingBytes;
    };
    /// Takes the request's head.
    using Responder = std::function<Answer(const QByteArray &head)>;

    static constexpr qint64 sendBufferBytes = 64 << 10;

    /// Speaks TLS with a configuration that has a certificate.
    explicit FloodServer(Responder responder, const QSslConfiguration &tls = {})
        : m_responder(std::move(responder))
        , m_scheme(Listener::speaksTls(tls) ? "https" : "http")
        , m_listener(tls)
    {
        EXPECT_TRUE(m_listener.isListening());
        connect(&m_listener, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = m_listener.nextPendingConnection())
                adopt(socket);
        });
    }

    quint16 port() const { return m_listener.serverPort(); }
    QString url(const QString &path) const { return u"%1://127.0.0.1:%2%3"_s.arg(m_scheme).arg(port()).arg(path); }

    /// The bytes of floods and trickles sent so far, heads not counted.
    qint64 flooded() const { return m_flooded; }
    /// Whether a client hung up on a flood or a trickle.
    bool cutOff() const { return m_cutOff; }
    QByteArrayList heads() const { return m_heads; }
    int connections() const { return m_connections; }

    /// The length of the body that a request's head states.
    static qsizetype contentLength(const QByteArray &head)
    {
        for (const QByteArray &line : head.split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                return line.sliced(15).trimmed().toLongLong();
        }
        return 0;
    }

private:
    void adopt(QTcpSocket *socket)
    {
        ++m_connections;
        socket->setParent(this);
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, sendBufferBytes);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QIODevice::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            for (qsizetype end = buffer->indexOf("\r\n\r\n"); end >= 0; end = buffer->indexOf("\r\n\r\n")) {
                const QByteArray head = buffer->first(end + 4);
                const qsizetype length = contentLength(head);
                if (buffer->size() < head.size() + length)
                    return;
                buffer->remove(0, head.size() + length);
                m_heads.append(head);
                answer(socket, m_responder(head));
            }
        });
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    }

    /// What is still in the socket; over TLS, what is encrypted counts too.
    static qint64 unsent(const QTcpSocket &socket)
    {
        const auto *tls = qobject_cast<const QSslSocket *>(&socket);
        return socket.bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
    }

    void answer(QTcpSocket *socket, const Answer &answer)
    {
        socket->write(answer.bytes);
        if (answer.flow == Flow::Once)
            return;
        if (answer.flow == Flow::Cut)
            return cutWhenSent(socket);
        connect(socket, &QAbstractSocket::disconnected, this, [this] { m_cutOff = true; });
        if (answer.flow == Flow::Flood) {
            const auto pump = [this, socket, piece = answer.piece, limit = std::min(answer.limit, ceilingBytes)] {
                while (unsent(*socket) < sendBufferBytes && m_flooded < limit) {
                    socket->write(piece);
                    m_flooded += piece.size();
                }
            };
            connect(socket, &QIODevice::bytesWritten, socket, pump);
            if (auto *tls = qobject_cast<QSslSocket *>(socket))
                connect(tls, &QSslSocket::encryptedBytesWritten, socket, pump);
            pump();
        } else {
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [this, socket, timer, answer] {
                const qsizetype offset = m_flooded % answer.piece.size();
                const qint64 count =
                    std::min<qint64>({answer.trickleBytes, answer.piece.size() - offset, answer.limit - m_flooded});
                socket->write(answer.piece.sliced(offset, count));
                m_flooded += count;
                if (m_flooded >= answer.limit)
                    timer->stop();
            });
            timer->start(answer.trickleInterval);
        }
    }

    /// Ends the connection with a bare FIN once all that was written has left, without a word to a TLS client.
    void cutWhenSent(QTcpSocket *socket)
    {
        // TLS may still hold encrypted bytes when it says that all has left, so the cut waits a moment more.
        const auto cut = [socket] {
            if (unsent(*socket) == 0)
                QTimer::singleShot(100ms, socket, [socket] { shutdown(int(socket->socketDescriptor()), SHUT_WR); });
        };
        connect(socket, &QIODevice::bytesWritten, socket, cut);
        if (auto *tls = qobject_cast<QSslSocket *>(socket))
            connect(tls, &QSslSocket::encryptedBytesWritten, socket, cut);
    }

    Responder m_responder;
    QString m_scheme;
    Listener m_listener;
    qint64 m_flooded = 0;
    bool m_cutOff = false;
    QByteArrayList m_heads;
    int m_connections = 0;
};

/// A chunked body that never ends, in chunks of 64 KiB.
inline FloodServer::Answer endlessChunks(const QByteArray &head = "HTTP/1.1 200 OK\r\n")
{
    return {head + "Transfer-Encoding: chunked\r\n\r\n", FloodServer::Flow::Flood,
            "10000\r\n" + QByteArray(64 << 10, '\x01') + "\r\n"};
}
