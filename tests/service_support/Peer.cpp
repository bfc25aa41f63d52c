/*
 * Connects to the service as a client and turns its asynchronous link into calls that return when
 * the answer is there. Callbacks gather by name as they arrive, and a round trip before each
 * reading makes sure that earlier ones are in.
 */
#include "service_support/Peer.h"

#include "support/Testing.h"

Peer::Peer(Clock &clock, const QString &url, const QString &sessionId)
    : m_connection(clock)
{
    // Set before connecting, so that callbacks sent right at login are kept too.
    m_connection.setCallHandler([this](const QString &name, const Value &arguments) {
        m_callbacks[name].append(arguments);
        return Value();
    });
    QObject::connect(&m_connection, &rtmp::Connection::statusReceived,
                     [this](const rtmp::Status &status) { m_status = status; });
    m_connection.connectTo(url, {2, nullptr, "base", "gg", nullptr, nullptr, sessionId});
    // Any first status ends the wait, a refusal included.
    EXPECT_TRUE(waitUntil([this] { return !m_status.code.isEmpty(); }));
}

Value Peer::say(const QString &roomId, const QString &text)
{
    return call(u"sendMessage"_s, roomId, Value::record({{"text", text}}), 2);
}

ValueList Peer::take(const QString &callback)
{
    catchUp(m_connection);
    return m_callbacks.take(callback);
}

Value Peer::takeLast(const QString &callback)
{
    const ValueList all = take(callback);
    return all.isEmpty() ? Value() : all.last();
}

Value Peer::callAndWait(rtmp::Connection &connection, const QString &name, const ValueList &arguments)
{
    // Shared by this function and the reply handler, so a count of 1 means that the handler has
    // been released.
    const auto result = std::make_shared<std::optional<Value>>();
    connection.callWith(
        name, [result](const Value &reply) { *result = reply; }, arguments);
    // The connection lets go of the handler after a reply, an error or its own end.
    EXPECT_TRUE(waitUntil([&] { return result.use_count() == 1; }));
    EXPECT_TRUE(result->has_value()) << "No reply to " << name.toStdString();
    return result->value_or(Value());
}

void Peer::catchUp(rtmp::Connection &connection)
{
    // Without a connection there is nothing to wait for, and callbacks that came before its end
    // can still be taken.
    if (connection.isConnected())
        callAndWait(connection, u"getChatUsers"_s, {});
}
