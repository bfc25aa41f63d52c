#pragma once

#include "rtmp/transport/Transport.h"

#include <memory>

class QTcpSocket;

namespace rtmp {

/// The direct transport: one TCP connection, straight to its server or through the proxy that `ProxyDecision` names
/// for it. A proxy that Qt's socket cannot speak through ends the transport at once as a failure.
class SocketTransport final : public Transport
{
public:
    SocketTransport(const QString &host, quint16 port);
    /// Takes over a socket along with its unread bytes.
    explicit SocketTransport(std::unique_ptr<QTcpSocket> socket);
    ~SocketTransport() override;

    void write(const QByteArray &bytes) override;
    qint64 backlog() const override;
    void finish() override;

private:
    void tune();
    void read();

    std::unique_ptr<QTcpSocket> m_socket;
};

} // namespace rtmp
