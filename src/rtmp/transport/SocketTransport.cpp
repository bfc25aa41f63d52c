#include "rtmp/transport/SocketTransport.h"

#include <QTcpSocket>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>

using namespace std::chrono_literals;

namespace rtmp {

namespace {

// A path that dies without a word (a NAT entry dropped, a handover, a cable pulled) leaves the socket established.
// The system's keepalive would wait two hours; these times give up on a silent peer after 40 seconds.
constexpr std::chrono::seconds keepAliveIdle = 20s;
constexpr std::chrono::seconds keepAliveInterval = 5s;
constexpr int keepAliveProbes = 4;
/// Data that the peer has not acknowledged by then is given up as well. It must not exceed the probes' time, or the
/// system waits for it before it gives up on them.
constexpr std::chrono::milliseconds unacknowledgedLimit = keepAliveIdle + keepAliveProbes * keepAliveInterval;

void setOption(int descriptor, int level, int option, int value)
{
    setsockopt(descriptor, level, option, &value, sizeof value);
}

Ending::Cause causeOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
        return Ending::Cause::Closed;
    case QAbstractSocket::NetworkError:
    // The peer stopped acknowledging: the path to it is gone.
    case QAbstractSocket::SocketTimeoutError:
        return Ending::Cause::Network;
    case QAbstractSocket::SocketAccessError:
        return Ending::Cause::Security;
    case QAbstractSocket::SocketResourceError:
        return Ending::Cause::InputOutput;
    default:
        return Ending::Cause::Failed;
    }
}

} // namespace

SocketTransport::SocketTransport(const QString &host, quint16 port)
    : SocketTransport(std::make_unique<QTcpSocket>())
{
    m_socket->connectToHost(host, port);
}

SocketTransport::SocketTransport(std::unique_ptr<QTcpSocket> socket)
    : m_socket(std::move(socket))
{
    m_socket->setParent(nullptr);
    connect(m_socket.get(), &QTcpSocket::connected, this, &SocketTransport::tune);
    connect(m_socket.get(), &QTcpSocket::readyRead, this, &SocketTransport::read);
    connect(m_socket.get(), &QTcpSocket::disconnected, this, [this] { end({Ending::Cause::Closed, {}}); });
    connect(m_socket.get(), &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        end({causeOf(error), m_socket->errorString()});
    });
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        tune();
        read();
    }
}

SocketTransport::~SocketTransport()
{
    m_socket->disconnect(this);
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->flush();
}

void SocketTransport::write(const QByteArray &bytes)
{
    if (!hasEnded())
        m_socket->write(bytes);
}

qint64 SocketTransport::backlog() const
{
    return m_socket->bytesToWrite();
}

void SocketTransport::finish()
{
    m_socket->disconnectFromHost();
}

void SocketTransport::tune()
{
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    const auto descriptor = int(m_socket->socketDescriptor());
    setOption(descriptor, IPPROTO_TCP, TCP_KEEPIDLE, int(keepAliveIdle.count()));
    setOption(descriptor, IPPROTO_TCP, TCP_KEEPINTVL, int(keepAliveInterval.count()));
    setOption(descriptor, IPPROTO_TCP, TCP_KEEPCNT, keepAliveProbes);
    setOption(descriptor, IPPROTO_TCP, TCP_USER_TIMEOUT, int(unacknowledgedLimit.count()));
}

void SocketTransport::read()
{
    deliver(m_socket->readAll());
}

} // namespace rtmp
