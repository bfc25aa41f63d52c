#pragma once

#include "support/FloodServer.h"
#include "support/Listener.h"
#include "support/Splice.h"

#include <QNetworkProxy>
#include <QTcpSocket>

/// An HTTP proxy on loopback, as the usual ones work: it takes a request for a plain address in absolute form and
/// answers it itself, as the server would, and carries a CONNECT through to its target, so that TLS runs end to end.
/// It keeps the head of every request. With a certificate, it is an HTTPS proxy, whose client speaks TLS to it.
class ProxyServer : public QObject
{
public:
    /// Takes the head of a request in absolute form.
    using Responder = std::function<QByteArray(const QByteArray &head)>;

    explicit ProxyServer(Responder responder, const QSslConfiguration &tls = {})
        : m_responder(std::move(responder))
        , m_scheme(Listener::speaksTls(tls) ? "https" : "http")
        , m_listener(tls)
    {
        EXPECT_TRUE(m_listener.isListening());
        connect(&m_listener, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = m_listener.nextPendingConnection())
                adopt(socket);
        });
    }

    /// From now on, a tunnel stays open to the client after its server has closed, until the client closes it.
    void outlastServers() { m_outlastsServers = true; }

    QByteArray address() const { return m_scheme + "://127.0.0.1:" + QByteArray::number(m_listener.serverPort()); }
    QByteArrayList heads() const { return m_heads; }

private:
    void adopt(QTcpSocket *client)
    {
        client->setParent(this);
        connect(client, &QAbstractSocket::disconnected, client, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        connect(client, &QIODevice::readyRead, client, [this, client, buffer] {
            buffer->append(client->readAll());
            for (qsizetype end = buffer->indexOf("\r\n\r\n"); end >= 0; end = buffer->indexOf("\r\n\r\n")) {
                const QByteArray head = buffer->first(end + 4);
                if (head.startsWith("CONNECT "))
                    return carry(client, head, buffer->sliced(head.size()));
                const qsizetype length = FloodServer::contentLength(head);
                if (buffer->size() < head.size() + length)
                    return;
                buffer->remove(0, head.size() + length);
                m_heads.append(head);
                client->write(m_responder(head));
            }
        });
    }

    /// Connects to the target of a CONNECT and from then on only passes bytes both ways.
    void carry(QTcpSocket *client, const QByteArray &head, const QByteArray &early)
    {
        m_heads.append(head);
        QObject::disconnect(client, &QIODevice::readyRead, client, nullptr);
        const QByteArrayList target = head.split(' ').value(1).split(':');
        auto *server = new QTcpSocket(client);
        server->setProxy(QNetworkProxy::NoProxy);
        connect(server, &QAbstractSocket::connected, client, [client, server, early] {
            client->write("HTTP/1.1 200 Connection established\r\n\r\n");
            server->write(early);
            server->write(client->readAll());
        });
        splice(client, server, m_outlastsServers);
        server->connectToHost(QString::fromLatin1(target.value(0)), quint16(target.value(1).toUInt()));
    }

    Responder m_responder;
    QByteArray m_scheme;
    Listener m_listener;
    QByteArrayList m_heads;
    bool m_outlastsServers = false;
};

/// Names a proxy for http and https in the environment while it lasts, with or without addresses that bypass it.
class UsingProxy
{
public:
    explicit UsingProxy(const QByteArray &proxy, const QByteArray &bypassed = {})
    {
        for (const char *name : names)
            m_before.append(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv("http_proxy", proxy);
        qputenv("https_proxy", proxy);
        qputenv("no_proxy", bypassed);
    }
    UsingProxy(const UsingProxy &) = delete;
    UsingProxy &operator=(const UsingProxy &) = delete;
    ~UsingProxy()
    {
        for (size_t each = 0; each < std::size(names); ++each) {
            if (m_before[qsizetype(each)])
                qputenv(names[each], *m_before[qsizetype(each)]);
            else
                qunsetenv(names[each]);
        }
    }

private:
    static constexpr const char *names[] = {"http_proxy", "https_proxy", "no_proxy"};
    QList<std::optional<QByteArray>> m_before;
};
