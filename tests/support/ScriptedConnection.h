#pragma once

#include "rtmp/Connection.h"
#include "support/ScriptedStream.h"
#include "support/Testing.h"

#include <QPointer>

#include <deque>

/// A connection whose server is the test: it sees the client's attempts and calls, and decides what comes back.
class ScriptedConnection final : public rtmp::Connection
{
public:
    struct Attempt {
        QString url;
        Value arguments;
    };

    struct Call {
        QString name;
        Value arguments;
        rtmp::ReplyHandler onReply;
        rtmp::LossHandler onLoss;

        void reply(const Value &result)
        {
            onLoss = nullptr;
            if (const rtmp::ReplyHandler once = std::exchange(onReply, nullptr))
                once(result);
            else
                ADD_FAILURE() << "No reply to " << name.toStdString() << " is awaited";
        }
    };

    // The server's side

    void accept()
    {
        m_isConnected = true;
        Q_EMIT statusReceived({rtmp::code::connectSuccess});
    }

    /// Ends the attempt with one of the closed, failed and rejected statuses.
    void end(const QString &code = rtmp::code::connectClosed, const Value &info = {})
    {
        close();
        Q_EMIT statusReceived({code, info});
    }

    /// Ends the attempt as a real connection does: the status follows unless the error's receiver has closed it.
    void fail(Error error)
    {
        Q_EMIT errorOccurred(error);
        if (m_isOpen)
            end(rtmp::code::connectFailed);
    }

    /// Calls the client, and gives its result. A name that it does not know fails the test.
    template <typename... Arguments>
    Value send(const QString &name, const Arguments &...arguments)
    {
        const std::optional<Value> result = sendList(name, Value::list(ValueList{Value(arguments)...}));
        EXPECT_TRUE(result) << "The client has no callback " << name.toStdString();
        return result.value_or(Value());
    }

    std::optional<Value> sendList(const QString &name, const Value &arguments)
    {
        return callHandler()(name, arguments);
    }

    /// The client's latest call of that name. Without one the test fails.
    Call &last(const QString &name)
    {
        const auto found = std::find_if(calls.rbegin(), calls.rend(), [&](const Call &c) { return c.name == name; });
        if (found == calls.rend())
            throw std::runtime_error("The client did not call " + name.toStdString());
        return *found;
    }

    void reply(const QString &name, const Value &result) { last(name).reply(result); }

    int count(const QString &name) const { return int(std::ranges::count(calls, name, &Call::name)); }

    bool isOpen() const { return m_isOpen; }

    // Everything so far, oldest first.
    QList<Attempt> attempts;
    std::deque<Call> calls;
    QList<QPointer<ScriptedStream>> streams;

    // The client's side

    void connectTo(const QString &url, const ValueList &arguments) override
    {
        close();
        m_isOpen = true;
        attempts.append({url, Value::list(arguments)});
    }

    /// As on a real connection, the calls that await their replies learn of their loss from the event loop.
    void close() override
    {
        m_isOpen = m_isConnected = false;
        for (Call &call : calls) {
            const rtmp::LossHandler onLoss = std::exchange(call.onLoss, nullptr);
            if (std::exchange(call.onReply, nullptr) && onLoss)
                QMetaObject::invokeMethod(this, onLoss, Qt::QueuedConnection);
        }
    }

    bool isConnected() const override { return m_isConnected; }
    QString url() const override { return attempts.isEmpty() ? QString() : attempts.last().url; }

    void callWith(const QString &name, rtmp::ReplyHandler onReply, const ValueList &arguments,
                  rtmp::LossHandler onLoss = {}) override
    {
        if (!m_isOpen) {
            if (onLoss)
                QMetaObject::invokeMethod(this, onLoss, Qt::QueuedConnection);
            return;
        }
        if (!onReply)
            onLoss = nullptr;
        calls.push_back({name, Value::list(arguments), std::move(onReply), std::move(onLoss)});
    }

    std::unique_ptr<rtmp::Stream> createStream() override
    {
        auto stream = std::make_unique<ScriptedStream>();
        streams.append(stream.get());
        return stream;
    }

private:
    bool m_isOpen = false;
    bool m_isConnected = false;
};
