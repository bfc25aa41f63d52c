#pragma once

#include <QTcpSocket>

/// Passes bytes both ways between a proxy's client and the server that it reaches for it, as soon as that one is
/// connected, and ends each side with the other; or, where the client outlasts the server, the client's side only when
/// the client ends it.
inline void splice(QTcpSocket *client, QTcpSocket *server, bool clientOutlastsServer = false)
{
    QObject::connect(client, &QIODevice::readyRead, server, [client, server] {
        if (server->state() == QAbstractSocket::ConnectedState)
            server->write(client->readAll());
    });
    QObject::connect(server, &QIODevice::readyRead, client, [client, server] { client->write(server->readAll()); });
    if (!clientOutlastsServer)
        QObject::connect(server, &QAbstractSocket::disconnected, client, &QAbstractSocket::disconnectFromHost);
    QObject::connect(client, &QAbstractSocket::disconnected, server, &QAbstractSocket::disconnectFromHost);
}
