#pragma once

#include "rtmp/SocketConnection.h"

/// Another client of the local service, with no application around it: it makes calls over the real link and keeps
/// the callbacks that it gets. Every function waits until the service has done what was asked.
class Peer
{
public:
    Peer(Clock &clock, const QString &url, const QString &sessionId);

    template <typename... Arguments>
    Value call(const QString &name, const Arguments &...arguments)
    {
        return callAndWait(m_connection, name, {Value(arguments)...});
    }

    void watch(const QString &channelId) { call(QStringLiteral("needPlayCamera"), channelId, false); }
    /// Gives the service's reply.
    Value say(const QString &roomId, const QString &text);

    /// The argument lists of the callbacks of that name, oldest first, since the last time that they were taken.
    ValueList take(const QString &callback);
    /// The same, but only the newest; undefined when there is none.
    Value takeLast(const QString &callback);

    bool isConnected() const { return m_connection.isConnected(); }
    /// The latest status of the connection.
    rtmp::Status status() const { return m_status; }

    static Value callAndWait(rtmp::Connection &connection, const QString &name, const ValueList &arguments);
    /// Returns once all that was sent before, either way, has arrived.
    static void catchUp(rtmp::Connection &connection);

private:
    rtmp::SocketConnection m_connection;
    rtmp::Status m_status;
    QHash<QString, ValueList> m_callbacks;
};
