#pragma once

#include "support/Splice.h"
#include "support/Testing.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

/// A SOCKS proxy on loopback that speaks versions 4, 4a and 5, the last with or without a user and a password. It
/// records what each client asked to reach, a name or an address, connects there itself and then carries bytes both
/// ways.
class SocksServer : public QObject
{
public:
    struct Request {
        int version = 0;
        /// The name that the client handed over, or the address that it resolved the name to.
        QString host;
        bool byName = false;
        quint16 port = 0;
        QString user;
        QString password;
    };

    /// Takes `port` when given, such as 1080, which a network namespace of the test's own leaves free.
    explicit SocksServer(quint16 port = 0)
    {
        EXPECT_TRUE(m_listener.listen(QHostAddress::LocalHost, port));
        connect(&m_listener, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = m_listener.nextPendingConnection())
                adopt(socket);
        });
    }

    quint16 port() const { return m_listener.serverPort(); }
    QByteArray address(const QByteArray &scheme) const { return scheme + "://127.0.0.1:" + QByteArray::number(port()); }
    QList<Request> requests() const { return m_requests; }

private:
    enum class Stage { Greeting, Login, Command, Carrying };
    struct Client {
        Stage stage = Stage::Greeting;
        QByteArray in;
        QString user;
        QString password;
    };

    void adopt(QTcpSocket *client)
    {
        client->setParent(this);
        connect(client, &QAbstractSocket::disconnected, client, &QObject::deleteLater);
        auto state = std::make_shared<Client>();
        connect(client, &QIODevice::readyRead, client, [this, client, state] {
            if (state->stage == Stage::Carrying)
                return;
            state->in.append(client->readAll());
            while (state->stage != Stage::Carrying && !state->in.isEmpty() && step(client, *state)) {
            }
        });
    }

    /// Takes the client's next message when it is whole, and says whether it did.
    bool step(QTcpSocket *client, Client &state)
    {
        const QByteArray &in = state.in;
        const auto byte = [&in](qsizetype at) { return int(quint8(in.at(at))); };
        switch (state.stage) {
        case Stage::Greeting: {
            if (byte(0) == 4)
                return takeVersion4(client, state);
            if (in.size() < 2 || in.size() < 2 + byte(1))
                return false;
            const QByteArray methods = in.sliced(2, byte(1));
            const char method = methods.contains('\x02') ? '\x02' : '\x00';
            state.in.remove(0, 2 + byte(1));
            client->write(QByteArray("\x05") + method);
            state.stage = method == '\x02' ? Stage::Login : Stage::Command;
            return true;
        }
        case Stage::Login: {
            if (in.size() < 2 || in.size() < 3 + byte(1) || in.size() < 3 + byte(1) + byte(2 + byte(1)))
                return false;
            const int userBytes = byte(1);
            const int passwordBytes = byte(2 + userBytes);
            state.user = QString::fromUtf8(in.sliced(2, userBytes));
            state.password = QString::fromUtf8(in.sliced(3 + userBytes, passwordBytes));
            state.in.remove(0, 3 + userBytes + passwordBytes);
            client->write(QByteArray("\x01\x00", 2));
            state.stage = Stage::Command;
            return true;
        }
        case Stage::Command:
            return takeVersion5(client, state);
        case Stage::Carrying:
            break;
        }
        return false;
    }

    bool takeVersion4(QTcpSocket *client, Client &state)
    {
        const QByteArray &in = state.in;
        const qsizetype userEnd = in.indexOf('\0', 8);
        if (userEnd < 0)
            return false;
        Request request{.version = 4, .port = qFromBigEndian<quint16>(in.constData() + 2)};
        request.user = QString::fromUtf8(in.sliced(8, userEnd - 8));
        const auto address = qFromBigEndian<quint32>(in.constData() + 4);
        qsizetype end = userEnd + 1;
        // 4a: an address of 0.0.0.x says that a name follows.
        if (address > 0 && address < 256) {
            const qsizetype nameEnd = in.indexOf('\0', end);
            if (nameEnd < 0)
                return false;
            request.host = QString::fromUtf8(in.sliced(end, nameEnd - end));
            request.byName = true;
            end = nameEnd + 1;
        } else {
            request.host = QHostAddress(address).toString();
        }
        state.in.remove(0, end);
        open(client, state, request, QByteArray("\x00\x5a", 2) + QByteArray(6, '\0'),
             QByteArray("\x00\x5b", 2) + QByteArray(6, '\0'));
        return false;
    }

    bool takeVersion5(QTcpSocket *client, Client &state)
    {
        const QByteArray &in = state.in;
        if (in.size() < 5)
            return false;
        constexpr int ipv4 = 1;
        constexpr int name = 3;
        constexpr int ipv6 = 4;
        const int type = quint8(in.at(3));
        const qsizetype length = type == ipv4 ? 4 : type == ipv6 ? 16 : 1 + quint8(in.at(4));
        if (type != ipv4 && type != name && type != ipv6) {
            client->abort();
            return false;
        }
        if (in.size() < 4 + length + 2)
            return false;
        Request request{.version = 5, .port = qFromBigEndian<quint16>(in.constData() + 4 + length)};
        request.user = state.user;
        request.password = state.password;
        if (type == name) {
            request.host = QString::fromUtf8(in.sliced(5, length - 1));
            request.byName = true;
        } else if (type == ipv4) {
            request.host = QHostAddress(qFromBigEndian<quint32>(in.constData() + 4)).toString();
        } else {
            request.host = QHostAddress(reinterpret_cast<const quint8 *>(in.constData() + 4)).toString();
        }
        state.in.remove(0, 4 + length + 2);
        const QByteArray bound = QByteArray("\x00\x01", 2) + QByteArray(6, '\0');
        open(client, state, request, QByteArray("\x05\x00", 2) + bound, "\x05\x05" + bound);
        return false;
    }

    void open(QTcpSocket *client, Client &state, const Request &request, const QByteArray &granted,
              const QByteArray &refused)
    {
        m_requests.append(request);
        state.stage = Stage::Carrying;
        const QByteArray early = std::exchange(state.in, {});
        QObject::disconnect(client, &QIODevice::readyRead, client, nullptr);
        auto *server = new QTcpSocket(client);
        server->setProxy(QNetworkProxy::NoProxy);
        connect(server, &QAbstractSocket::connected, client, [client, server, granted, early] {
            client->write(granted);
            server->write(early);
            server->write(client->readAll());
        });
        connect(server, &QAbstractSocket::errorOccurred, client, [client, server, refused] {
            if (server->state() != QAbstractSocket::ConnectedState) {
                client->write(refused);
                client->disconnectFromHost();
            }
        });
        splice(client, server);
        server->connectToHost(request.host, request.port);
    }

    QTcpServer m_listener;
    QList<Request> m_requests;
};
