#pragma once

#include <QTcpSocket>

/// Passes bytes both ways between a proxy's client and the server that it reaches for it, as soon as that one is
/// connected, and ends each side with the other.
inline void splice(QTcpSocket *client, QTcpSocket *server)
{
    QObject::connect(client, &QIODevice::readyRead, server, [client, server] {
        if (server->state() == QAbstractSocket::ConnectedState)
            server->write(client->readAll());
    });
    QObject::connect(server, &QIODevice::readyRead, client, [client, server] { client->write(server->readAll()); });
    QObject::connect(server, &QAbstractSocket::disconnected, client, &QAbstractSocket::disconnectFromHost);
    QObject::connect(client, &QAbstractSocket::disconnected, server, &QAbstractSocket::disconnectFromHost);
}
