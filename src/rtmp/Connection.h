#pragma once

#include "rtmp/Handlers.h"
#include "rtmp/Status.h"

#include <QObject>

#include <memory>

namespace rtmp {

class Stream;

/// A reusable connection to an RTMP application, with remote calls in both directions.
///
/// An attempt reports `connectSuccess` if it gets that far, and ends with exactly one of `connectFailed`,
/// `connectRejected` and `connectClosed`. No signal comes from inside one of these functions, and any handler or
/// receiver may close, reconnect or destroy the connection.
class Connection : public QObject
{
    Q_OBJECT

public:
    /// Trouble that lies with this device or its network rather than with the server.
    enum class Error { InputOutput, Network, Security };
    Q_ENUM(Error)

    /// Connects to `scheme://host[:port]/application`, after silently closing what was open.
    virtual void connectTo(const QString &url, const ValueList &arguments) = 0;
    /// Ends the attempt without a status and releases all reply handlers; the calls that await a reply learn of their
    /// loss from the event loop.
    virtual void close() = 0;
    virtual bool isConnected() const = 0;
    /// What `connectTo` was last given.
    virtual QString url() const = 0;

    /// A call made while connecting waits for the outcome. The handler may be empty. A call whose attempt ends before
    /// the reply, or that is made while closed, learns of its loss through `onLoss`, from the event loop, unless the
    /// connection is destroyed first.
    virtual void callWith(const QString &name, ReplyHandler onReply, const ValueList &arguments,
                          LossHandler onLoss = {}) = 0;

    template <typename... Arguments>
    void call(const QString &name, ReplyHandler onReply = {}, const Arguments &...arguments)
    {
        callWith(name, std::move(onReply), ValueList{Value(arguments)...});
    }

    /// Sets what answers the server's calls, on this attempt and on later ones.
    void setCallHandler(CallHandler handler) { m_callHandler = std::move(handler); }

    /// A stream, usable at once, on the connection as it is now. Without one it never plays.
    virtual std::unique_ptr<Stream> createStream() = 0;

Q_SIGNALS:
    void statusReceived(const rtmp::Status &status);
    /// Comes just before the status that ends the attempt. A receiver that calls `close` is spared that status.
    void errorOccurred(rtmp::Connection::Error error);

protected:
    /// A copy, because a running handler may destroy the connection.
    CallHandler callHandler() const { return m_callHandler; }

private:
    CallHandler m_callHandler;
};

} // namespace rtmp
