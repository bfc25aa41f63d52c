#pragma once

#include "support/Listener.h"
#include "support/SelfSigned.h"
#include "support/Testing.h"

#include <QNetworkProxy>
#include <QtEndian>

#include <set>

/// A TLS front on loopback for a server that speaks HTTP/2 in the clear, which counts the streams that its client has
/// under way. A stream counts from its first frame from the client until a frame that ends it passes either way. The
/// client opened it before the front sees it, and learns of its end only after the front has passed it on, so the
/// count never holds a stream that the client did not have open, however the two sides are scheduled.
class Http2Front : public QObject
{
public:
    explicit Http2Front(quint16 behind)
        : m_listener(withHttp2(selfSignedFor127001()))
    {
        EXPECT_TRUE(m_listener.isListening());
        connect(&m_listener, &QTcpServer::pendingConnectionAvailable, this, [this, behind] {
            while (QTcpSocket *client = m_listener.nextPendingConnection())
                carry(client, behind);
        });
    }

    QString url(const QString &path) const
    {
        return u"https://127.0.0.1:%1%2"_s.arg(m_listener.serverPort()).arg(path);
    }
    /// The streams that the client opened, and the most of them that were under way at once.
    int opened() const { return m_opened; }
    int mostUnderWay() const { return m_most; }

private:
    /// One direction's bytes, read as frames: a frame's header gives its length, type, flags and stream.
    struct Frames {
        /// The connection's own number, since each numbers its streams from one.
        int connection = 0;
        /// What the client's bytes begin with, until they have been read.
        QByteArray preface;
        QByteArray pending;
        /// What is left of the frame whose header was read last.
        qsizetype toSkip = 0;
    };
    enum Type : quint8 { Data = 0x0, Headers = 0x1, ResetStream = 0x3 };
    static constexpr quint8 endStream = 0x1;
    static constexpr qsizetype headerBytes = 9;
    /// What a client of HTTP/2 sends before its first frame.
    static constexpr char preface[] = "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n";

    static QSslConfiguration withHttp2(QSslConfiguration tls)
    {
        tls.setAllowedNextProtocols({QSslConfiguration::ALPNProtocolHTTP2});
        return tls;
    }

    void carry(QTcpSocket *client, quint16 behind)
    {
        client->setParent(this);
        auto *server = new QTcpSocket(client);
        server->setProxy(QNetworkProxy::NoProxy);
        ++m_connections;
        auto fromClient = std::make_shared<Frames>(Frames{.connection = m_connections, .preface = preface});
        auto fromServer = std::make_shared<Frames>(Frames{.connection = m_connections});
        // The client's bytes wait in its socket until the server is connected.
        const auto pass = [this, client, server, fromClient] {
            if (server->state() != QAbstractSocket::ConnectedState)
                return;
            const QByteArray bytes = client->readAll();
            read(*fromClient, bytes, true);
            server->write(bytes);
        };
        connect(client, &QIODevice::readyRead, server, pass);
        connect(server, &QAbstractSocket::connected, server, pass);
        connect(server, &QIODevice::readyRead, client, [this, client, server, fromServer] {
            const QByteArray bytes = server->readAll();
            read(*fromServer, bytes, false);
            client->write(bytes);
        });
        connect(server, &QAbstractSocket::disconnected, client, &QAbstractSocket::disconnectFromHost);
        connect(client, &QAbstractSocket::disconnected, server, &QAbstractSocket::disconnectFromHost);
        connect(client, &QAbstractSocket::disconnected, client, &QObject::deleteLater);
        server->connectToHost(QHostAddress::LocalHost, behind);
    }

    void read(Frames &frames, const QByteArray &bytes, bool fromClient)
    {
        frames.pending += bytes;
        if (!frames.preface.isEmpty()) {
            if (frames.pending.size() < frames.preface.size())
                return;
            EXPECT_TRUE(frames.pending.startsWith(frames.preface)) << "The client does not speak HTTP/2";
            frames.pending.remove(0, frames.preface.size());
            frames.preface.clear();
        }
        for (;;) {
            const qsizetype skipped = std::min(frames.toSkip, frames.pending.size());
            frames.pending.remove(0, skipped);
            frames.toSkip -= skipped;
            if (frames.toSkip > 0 || frames.pending.size() < headerBytes)
                return;
            const auto *header = reinterpret_cast<const uchar *>(frames.pending.constData());
            const quint32 length = quint32(header[0]) << 16 | quint32(header[1]) << 8 | header[2];
            const quint8 type = header[3];
            const quint8 flags = header[4];
            const quint32 stream = qFromBigEndian<quint32>(header + 5) & 0x7FFF'FFFF;
            frames.pending.remove(0, headerBytes);
            frames.toSkip = length;
            note(type, flags, {frames.connection, stream}, fromClient);
        }
    }

    using Stream = std::pair<int, quint32>;

    void note(quint8 type, quint8 flags, Stream stream, bool fromClient)
    {
        if (stream.second == 0)
            return;
        if (fromClient && type == Headers && m_seen.insert(stream).second) {
            ++m_opened;
            m_underWay.insert(stream);
            m_most = std::max(m_most, int(m_underWay.size()));
        }
        const bool ends =
            (!fromClient && (type == Data || type == Headers) && (flags & endStream) != 0) || type == ResetStream;
        if (ends)
            m_underWay.erase(stream);
    }

    Listener m_listener;
    int m_connections = 0;
    std::set<Stream> m_seen;
    std::set<Stream> m_underWay;
    int m_opened = 0;
    int m_most = 0;
};
