#pragma once

#include "service/Answer.h"

#include <QObject>

namespace rtmp {
class Server;
}

namespace service {

/// The world's door: it lets clients in over RTMP on loopback, greets them, and hands their calls to the answers. It
/// can be stopped and started again while the world lives on.
class ChatServer
{
public:
    /// Port 0 takes a free port at the first start, and keeps to it.
    ChatServer(World &world, quint16 port);
    ~ChatServer();

    /// False when the port is taken.
    [[nodiscard]] bool start();
    /// Drops every client and frees the port.
    void stop();
    quint16 port() const { return m_port; }

    /// Makes it hang up on new clients that do not come through the tunnel, as a strict firewall would.
    void setTunnelOnly(bool tunnelOnly) { m_isTunnelOnly = tunnelOnly; }
    /// How many calls the clients have made.
    quint64 callCount() const { return m_callCount; }

private:
    void admit(rtmp::Session *session);
    std::optional<Value> answer(Client &client, const QString &name, const Value &arguments);

    World &m_world;
    quint16 m_port;
    bool m_isTunnelOnly = false;
    quint64 m_callCount = 0;
    QHash<QString, Answer> m_answers;
    std::unique_ptr<rtmp::Server> m_server;
};

} // namespace service
