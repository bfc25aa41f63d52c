#pragma once

#include "support/Splice.h"
#include "support/Testing.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

/// A front on loopback that takes its first few connections and never says a word on them, as a site whose TLS
/// handshake never begins or a proxy that never answers CONNECT, and passes every later one to a real server behind.
class SilentFront : public QObject
{
public:
    SilentFront(int silentConnections, quint16 behind)
    {
        EXPECT_TRUE(m_listener.listen(QHostAddress::LocalHost));
        connect(&m_listener, &QTcpServer::pendingConnectionAvailable, this, [this, silentConnections, behind] {
            while (QTcpSocket *client = m_listener.nextPendingConnection()) {
                client->setParent(this);
                connect(client, &QAbstractSocket::disconnected, client, &QObject::deleteLater);
                if (++m_connections > silentConnections)
                    pass(client, behind);
            }
        });
    }

    quint16 port() const { return m_listener.serverPort(); }
    int connections() const { return m_connections; }

private:
    static void pass(QTcpSocket *client, quint16 behind)
    {
        auto *server = new QTcpSocket(client);
        server->setProxy(QNetworkProxy::NoProxy);
        connect(server, &QAbstractSocket::connected, client, [client, server] { server->write(client->readAll()); });
        splice(client, server);
        server->connectToHost(QHostAddress::LocalHost, behind);
    }

    QTcpServer m_listener;
    int m_connections = 0;
};

/// A listening socket on loopback whose queue holds one connection that nobody takes, so that the system drops every
/// later attempt to connect, which then never completes.
class FullBacklog
{
public:
    FullBacklog()
        : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(m_socket, reinterpret_cast<sockaddr *>(&address), length), 0);
        EXPECT_EQ(::listen(m_socket, 0), 0);
        EXPECT_EQ(::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length), 0);
        m_port = ntohs(address.sin_port);
        m_waiting.setProxy(QNetworkProxy::NoProxy);
        m_waiting.connectToHost(QHostAddress::LocalHost, m_port);
        EXPECT_TRUE(m_waiting.waitForConnected());
    }
    FullBacklog(const FullBacklog &) = delete;
    FullBacklog &operator=(const FullBacklog &) = delete;
    ~FullBacklog() { ::close(m_socket); }

    quint16 port() const { return m_port; }

private:
    int m_socket;
    quint16 m_port = 0;
    QTcpSocket m_waiting;
};
