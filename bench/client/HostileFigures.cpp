#include "ClientFigures.h"
#include "support/Codings.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <zlib.h>

namespace {

using HostileFigures = ClientFigures;

/// An HTTP site on loopback that gives every request the same hostile answer: a head, then a body that never ends or
/// one of a fixed length. What is not HTTP it hangs up on at once, so that the chat's direct attempts fail quickly and
/// the client turns to its tunnel.
class HostileSite
{
public:
    /// Keeps this much waiting in a socket, enough to keep loopback busy.
    static constexpr qint64 queuedBytes = 256 << 10;

    HostileSite(QByteArray head, QByteArray body, bool endless)
        : m_head(std::move(head))
        , m_body(std::move(body))
        , m_endless(endless)
    {
        EXPECT_TRUE(m_listener.listen(QHostAddress::LocalHost));
        QObject::connect(&m_listener, &QTcpServer::pendingConnectionAvailable, &m_listener, [this] {
            while (QTcpSocket *socket = m_listener.nextPendingConnection())
                adopt(socket);
        });
    }

    QString url() const { return u"http://127.0.0.1:%1/"_s.arg(m_listener.serverPort()); }
    QString address() const { return u"127.0.0.1:%1"_s.arg(m_listener.serverPort()); }
    /// Requests answered so far, and those whose client hung up before its answer was out.
    int answered() const { return m_answered; }
    int cutOff() const { return m_cutOff; }

private:
    void adopt(QTcpSocket *socket)
    {
        socket->setParent(&m_listener);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // A request's method may come in pieces, as anything on a socket may.
            constexpr qint64 methodBytes = 5;
            if (socket->bytesAvailable() < methodBytes)
                return;
            const QByteArray start = socket->peek(methodBytes);
            if (!start.startsWith("GET ") && !start.startsWith("POST ")) {
                socket->abort();
                return;
            }
            // One request a connection: the answer either never ends or closes it.
            if (socket->property("answered").toBool())
                return;
            socket->setProperty("answered", true);
            ++m_answered;
            socket->write(m_head);
            socket->write(m_body);
            if (!m_endless)
                socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] {
            while (m_endless && socket->bytesToWrite() < queuedBytes)
                socket->write(m_body);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            m_cutOff += socket->bytesToWrite() > 0 || m_endless;
            socket->deleteLater();
        });
    }

    QTcpServer m_listener;
    QByteArray m_head;
    QByteArray m_body;
    bool m_endless;
    int m_answered = 0;
    int m_cutOff = 0;
};

/// As much as one write takes of chunks of one byte each.
QByteArray oneByteChunks()
{
    return QByteArray("1\r\nx\r\n").repeated(10'000);
}

/// `decoded` bytes of zeros, gzipped.
QByteArray gzipBomb(qint64 decoded)
{
    z_stream stream{};
    constexpr int gzipWindowBits = 15 + 16;
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzipWindowBits, 9, Z_DEFAULT_STRATEGY), Z_OK);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray out(qsizetype(deflateBound(&stream, uLong(zeros.size()))) * 2, Qt::Uninitialized);
    QByteArray bomb;
    for (qint64 fed = 0; fed < decoded; fed += zeros.size()) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(zeros.size());
        const int flush = fed + zeros.size() >= decoded ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            bomb.append(out.constData(), out.size() - qsizetype(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return bomb;
}

double peakAfter(Client &client, const std::function<bool()> &condition, const QString &expectation)
{
    EXPECT_TRUE(client.waitFor(expectation, condition));
    idleUntil(now() + 1s);
    return usage::peakMebibytes(client.program());
}

} // namespace

TEST_F(HostileFigures, TunnelAnswerInChunksOfOneByte)
{
    report::heading(u"The tunnel's answer never ends, in chunks of one byte, at 1280x800"_s);
    const Screen screen({1280, 800});
    const HostileSite site("HTTP/1.1 200 OK\r\nContent-Type: application/x-fcs\r\nTransfer-Encoding: chunked\r\n\r\n",
                           oneByteChunks(), true);
    ServiceAddresses hostile = studio.addresses();
    hostile.chat = site.address();
    Client client(screen, hostile);
    EXPECT_TRUE(client.waitFor(u"the first request of the tunnel"_s, [&] { return site.answered() > 0; }));
    const double refused = usage::peakMebibytes(client.program());
    // Each answer is cut at its bound, and the next attempt comes after the reconnection's wait.
    const double cut = peakAfter(
        client, [&] { return site.cutOff() >= 2; }, u"two answers of the tunnel cut off"_s);
    report::figure(u"peak memory on the connection screen, as the tunnel begins"_s, refused, "MiB");
    report::figure(u"after two of the tunnel's answers were cut off"_s, cut, "MiB");
}

TEST_F(HostileFigures, PicturesThatNeverEndOrDecodeToAGibibyte)
{
    report::heading(u"The channels' pictures as a guest at 1280x800, peak memory"_s);
    const Screen screen({1280, 800});
    {
        Client client(screen, studio.addresses());
        EXPECT_TRUE(client.shows(u"Терра"_s));
        idleUntil(now() + 3s);
        report::figure(u"the real pictures"_s, usage::peakMebibytes(client.program()), "MiB");
    }
    // A site answers six requests at a time, so that twelve are two rounds.
    constexpr int answers = 12;
    const auto figureOf = [&](const HostileSite &site, const QString &name, const std::function<bool()> &isDone) {
        ServiceAddresses hostile = studio.addresses();
        hostile.pictures = site.url();
        Client client(screen, hostile);
        report::figure(name, peakAfter(client, isDone, u"%1 pictures"_s.arg(answers)), "MiB");
    };
    const HostileSite endless("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nTransfer-Encoding: chunked\r\n\r\n",
                              oneByteChunks(), true);
    figureOf(endless, u"each endless, in chunks of one byte"_s, [&] { return endless.cutOff() >= answers; });
    const QByteArray bomb = gzipBomb(qint64(1) << 30);
    const HostileSite bombs("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Encoding: gzip\r\nContent-Length: "
                                + QByteArray::number(bomb.size()) + "\r\n\r\n",
                            bomb, false);
    figureOf(bombs, u"each %1 KiB of gzip that decode to 1 GiB"_s.arg(bomb.size() / 1024),
             [&] { return bombs.answered() >= answers; });
    const QByteArray layers = codings::zstdLayersThatFillTheirWindows(5, "a picture");
    const HostileSite stacked("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Encoding: zstd, zstd, zstd, zstd, "
                              "zstd\r\nContent-Length: "
                                  + QByteArray::number(layers.size()) + "\r\n\r\n",
                              layers, false);
    figureOf(stacked, u"each %1 KiB in five layers of zstd, filling 128 MiB windows"_s.arg(layers.size() / 1024),
             [&] { return stacked.answered() >= answers; });
}
