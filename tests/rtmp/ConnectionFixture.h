/*
 * Puts a client connection on a clock that the test moves by hand and collects what it reports in
 * plain lists to compare. Status codes gather in `codes` until `nextCode()` drains them, and the
 * server's calls gather in `serverCalls`. `ObservedStream` does the same for a stream of such a
 * connection.
 */
#pragma once

#include "platform/ManualClock.h"
#include "rtmp/SocketConnection.h"
#include "rtmp/Stream.h"
#include "support/Testing.h"

/// A real connection on a manual clock, and all that it has reported.
class ConnectionFixture : public testing::Test
{
protected:
    ConnectionFixture()
    {
        QObject::connect(connection.get(), &rtmp::Connection::statusReceived, [this](const rtmp::Status &status) {
            codes.append(status.code);
            lastInfo = status.info;
        });
        // "unknown" gets no answer and no record; other calls are answered with their first
        // argument, so `ask` with 0 gives 0.
        connection->setCallHandler([this](const QString &name, const Value &arguments) -> std::optional<Value> {
            if (name == u"unknown")
                return std::nullopt;
            serverCalls.append(Value::list({name, arguments}));
            return arguments[0];
        });
    }

    static QString localUrl(const QString &scheme, quint16 port, const QString &application = "chat/lobby")
    {
        return QStringLiteral("%1://127.0.0.1:%2/%3").arg(scheme, QString::number(port), application);
    }

    /// Waits for the next status and gives its code. With more than one it gives them all.
    QString nextCode()
    {
        // A timeout is recorded as a failure and the result is then empty. The exchange empties
        // the list, so codes "a" and "b" give "a b" once.
        EXPECT_TRUE(waitUntil([this] { return !codes.isEmpty(); }));
        return std::exchange(codes, {}).join(u' ');
    }

    // Declared before the connection that is built on it, so it is destroyed later.
    ManualClock clock;
    std::unique_ptr<rtmp::Connection> connection = std::make_unique<rtmp::SocketConnection>(clock);
    QStringList codes;
    Value lastInfo;
    ValueList serverCalls;
};

/// A stream and all that it has reported.
struct ObservedStream {
    explicit ObservedStream(rtmp::Connection &connection)
        : stream(connection.createStream())
    {
        using rtmp::Stream;
        QObject::connect(stream.get(), &Stream::statusReceived, [this](const auto &status) { events << status.code; });
        QObject::connect(stream.get(), &Stream::messageReceived, [this](const auto &message) { media << message; });
        QObject::connect(stream.get(), &Stream::began, [this] { events << "began"; });
        QObject::connect(stream.get(), &Stream::ended, [this] { events << "ended"; });
    }

    rtmp::Stream *operator->() const { return stream.get(); }

    std::unique_ptr<rtmp::Stream> stream;
    QStringList events;
    QList<rtmp::MediaMessage> media;
};
