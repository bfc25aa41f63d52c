#pragma once

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>

/// A key and a certificate of their own for 127.0.0.1, made once by the system's openssl, for servers that speak TLS.
inline const QSslConfiguration &selfSignedFor127001()
{
    static const QSslConfiguration configuration = [] {
        const QTemporaryDir folder;
        QFile pem(folder.filePath("server.pem"));
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-addext",
                                  "subjectAltName=IP:127.0.0.1", "-keyout", pem.fileName(), "-out", pem.fileName()});
        QSslConfiguration made;
        if (openssl.waitForFinished() && pem.open(QIODevice::ReadOnly)) {
            const QByteArray keyAndCertificate = pem.readAll();
            made.setPrivateKey(QSslKey(keyAndCertificate, QSsl::Rsa));
            made.setLocalCertificate(QSslCertificate(keyAndCertificate));
        }
        return made;
    }();
    return configuration;
}
