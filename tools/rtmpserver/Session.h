#pragma once

#include "platform/Clock.h"
#include "rtmp/Command.h"
#include "rtmp/Handlers.h"
#include "rtmp/MediaMessage.h"

#include <QHostAddress>
#include <QObject>

#include <memory>

namespace rtmp {

class Link;
class Transport;

/// One client of a server. The server owns it and deletes it soon after `closed`, so hold it in a QPointer or let go
/// of it then.
class Session : public QObject
{
    Q_OBJECT

public:
    Session(std::unique_ptr<Transport> transport, const QHostAddress &peerAddress, bool tunnelled, Clock &clock,
            QObject *parent);
    ~Session() override;

    /// The path that the client connected to, such as "chat/lobby".
    QString application() const { return m_connect.properties["app"].toText(); }
    /// The client's extra connect arguments, as a list.
    Value arguments() const { return m_connect.arguments; }
    QHostAddress peerAddress() const { return m_peerAddress; }
    bool isTunnelled() const { return m_tunnelled; }
    bool isEncrypted() const;

    void accept();
    /// Refuses the client and closes. The fields, such as {application: "ban"}, join the refusal's info record.
    void reject(const Value &fields = {});
    /// Closes once what was sent has been delivered. `closed` follows later, never from inside this call.
    void close();

    /// Calls the client. The handler may be empty.
    void callWith(const QString &name, ReplyHandler onReply, const ValueList &arguments);

    template <typename... Arguments>
    void call(const QString &name, ReplyHandler onReply = {}, const Arguments &...arguments)
    {
        callWith(name, std::move(onReply), ValueList{Value(arguments)...});
    }

    /// Sets what answers the client's calls once it is accepted. Calls that it makes go out before its result.
    void setCallHandler(CallHandler handler) { m_callHandler = std::move(handler); }

    /// `playStart` and `playStop` come with the marks of the stream's beginning and end.
    void sendStatus(quint32 streamId, const QString &statusCode);
    void sendMedia(quint32 streamId, const MediaMessage &message);

Q_SIGNALS:
    /// The client's connect call has arrived.
    void requested();
    void playRequested(quint32 streamId, const QString &name, int start);
    void bufferTimeChanged(quint32 streamId, quint32 milliseconds);
    void streamDeleted(quint32 streamId);
    /// Comes once, whichever side closed.
    void closed();

private:
    enum class State { Greeting, Requested, Accepted, Closing };

    void handle(const Command &command);
    void finish();
    void finishUnlessDoneSoon();

    Clock &m_clock;
    std::shared_ptr<Link> m_link;
    QHostAddress m_peerAddress;
    bool m_tunnelled;
    State m_state = State::Greeting;
    Command m_connect;
    CallHandler m_callHandler;
    quint32 m_lastStreamId = 0;
    TimerHandle m_deadline;
};

} // namespace rtmp
