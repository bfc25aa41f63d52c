#pragma once

#include "rtmpserver/HttpMessage.h"

#include <QTcpServer>

/// A small HTTP/1.1 server on the calling thread: persistent connections, bodies of a stated length, one handler.
class HttpServer : public QObject
{
public:
    explicit HttpServer(HttpHandler handler, QObject *parent = nullptr);

    /// Port 0 takes any free port.
    bool listen(quint16 port = 0, const QHostAddress &address = QHostAddress::LocalHost);
    quint16 port() const { return m_listener.serverPort(); }
    /// `http://host:port`, without a closing slash.
    QString baseUrl() const;

    /// Takes over a connection that was accepted elsewhere, along with its unread bytes.
    void adopt(QTcpSocket *socket);

private:
    HttpHandler m_handler;
    QTcpServer m_listener;
};
