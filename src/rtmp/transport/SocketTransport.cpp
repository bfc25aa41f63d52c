#include "rtmp/transport/SocketTransport.h"

#include "platform/ProxyDecision.h"

#include <QDebug>
#include <QNetworkProxy>
#include <QTcpSocket>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <variant>

using namespace Qt::StringLiterals;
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

/// The socket's way through the proxy, or why it has none. Qt's socket speaks HTTP's CONNECT and SOCKS 5 only.
std::variant<QNetworkProxy, QString> socketProxy(const QString &host)
{
    const ProxyDecision decision = ProxyDecision::forSocket(host);
    if (decision.way() == ProxyDecision::Way::Unusable)
        return decision.problem();
    if (decision.way() == ProxyDecision::Way::Direct)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const QUrl &url = decision.proxy();
    const QString scheme = url.scheme();
    const bool isSocks5 = scheme.startsWith("socks5"_L1);
    if (!isSocks5 && scheme != "http"_L1) {
        return u"The chat server's connection cannot go through the %1 proxy at %2:%3"_s.arg(
            scheme, url.host(), QString::number(url.port()));
    }
    QNetworkProxy proxy(isSocks5 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, url.host(),
                        quint16(url.port()), url.userName(), url.password());
    // Without it, Qt resolves the name here and hands the proxy the address.
    if (scheme == "socks5"_L1)
        proxy.setCapabilities(proxy.capabilities() & ~QNetworkProxy::HostNameLookupCapability);
    return proxy;
}

} // namespace

SocketTransport::SocketTransport(const QString &host, quint16 port)
    : SocketTransport(std::make_unique<QTcpSocket>())
{
    const auto proxy = socketProxy(host);
    if (const auto *problem = std::get_if<QString>(&proxy)) {
        qWarning().noquote() << "No connection to" << host << "goes out:" << *problem;
        end({Ending::Cause::Failed, *problem});
        return;
    }
    m_socket->setProxy(std::get<QNetworkProxy>(proxy));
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
