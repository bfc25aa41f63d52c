#include "rtmp/transport/SocketTransport.h"

#include <QTcpSocket>

namespace rtmp {

namespace {

Ending::Cause causeOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
        return Ending::Cause::Closed;
    case QAbstractSocket::NetworkError:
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
}

void SocketTransport::read()
{
    deliver(m_socket->readAll());
}

} // namespace rtmp
