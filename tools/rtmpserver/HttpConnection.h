#pragma once

#include "rtmpserver/HttpMessage.h"

#include <QObject>

#include <optional>

class QTcpSocket;

/// One client of an HttpServer: answers its requests in order, and deletes itself when the socket closes.
class HttpConnection : public QObject
{
public:
    HttpConnection(QTcpSocket *socket, HttpHandler handler, QObject *parent);

private:
    void serve();
    bool readHead();
    void respond(const HttpResponse &response, bool withBody = true);
    void refuse(int status);

    QTcpSocket *m_socket;
    HttpHandler m_handler;
    QByteArray m_input;
    /// The request whose body is still arriving.
    std::optional<HttpRequest> m_request;
    qsizetype m_bodyLength = 0;
};
