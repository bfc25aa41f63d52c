#pragma once

#include "support/Splice.h"
#include "support/Testing.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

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
