#pragma once

#include <QSslServer>
#include <QTcpSocket>

/// A listening socket for the tests' servers and proxies, which speaks TLS when its configuration has a certificate
/// and hands over plain connections otherwise.
struct Listener : QSslServer {
    /// Listens on loopback, over TLS with a configuration that has a certificate.
    explicit Listener(const QSslConfiguration &tls = {})
    {
        if (speaksTls(tls))
            setSslConfiguration(tls);
        listen(QHostAddress::LocalHost);
    }

    static bool speaksTls(const QSslConfiguration &tls) { return !tls.localCertificate().isNull(); }

    void incomingConnection(qintptr descriptor) override
    {
        if (speaksTls(sslConfiguration()))
            return QSslServer::incomingConnection(descriptor);
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        addPendingConnection(socket);
    }
};
