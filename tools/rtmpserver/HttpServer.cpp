/*
 * Wraps a listening socket and gives each connection, whether accepted here or passed to adopt(),
 * an HttpConnection of its own as a child object. They all call the one handler kept here.
 */
#include "rtmpserver/HttpServer.h"

#include "rtmpserver/HttpConnection.h"

#include <QUrl>

using namespace Qt::StringLiterals;

HttpServer::HttpServer(HttpHandler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
    connect(&m_listener, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so take them until none is left.
        while (QTcpSocket *socket = m_listener.nextPendingConnection())
            adopt(socket);
    });
}

bool HttpServer::listen(quint16 port, const QHostAddress &address)
{
    return m_listener.listen(address, port);
}

QString HttpServer::baseUrl() const
{
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(m_listener.serverAddress().toString());
    url.setPort(port());
    return url.toString();
}

void HttpServer::adopt(QTcpSocket *socket)
{
    // By reference, so that a handler with state of its own has it once.
    new HttpConnection(socket, std::ref(m_handler), this);
}
