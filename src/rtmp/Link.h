#pragma once

#include "rtmp/Command.h"
#include "rtmp/Handlers.h"
#include "rtmp/chunks/ChunkReader.h"
#include "rtmp/chunks/ChunkWriter.h"
#include "rtmp/handshake/Handshake.h"
#include "rtmp/transport/Transport.h"

#include <QMap>
#include <QPointer>

namespace rtmp {

/// The protocol as both sides speak it over one transport: handshake, ciphers, chunks, control messages and the
/// pairing of calls with replies. It must be held by a shared pointer, through which it keeps itself alive while a
/// receiver runs; so a receiver may close it and let go of it. No signal comes from inside one of its functions.
class Link final : public QObject, public std::enable_shared_from_this<Link>
{
    Q_OBJECT

public:
    /// A peer that leaves more than this unread is given up.
    static constexpr qint64 maxBacklogBytes = 32 << 20;

    /// The losses of calls are told on `lossContext`, from the event loop; not at all once it is destroyed, and not
    /// without one.
    Link(std::unique_ptr<Transport> transport, std::unique_ptr<Handshake> handshake, QObject *lossContext = nullptr);

    bool isEncrypted() const { return m_handshake->isEncrypted(); }

    /// What is sent during the handshake waits for its end.
    void send(const Message &message);
    /// With a handler the call asks for a reply. `onError` takes the info record of an error reply, and `onLoss`
    /// learns that the link ended first. A call that can no longer leave is lost with the link, and one made on a
    /// closed link is lost at once.
    void call(Command command, ReplyHandler onResult = {}, ReplyHandler onError = {}, LossHandler onLoss = {});
    /// Calls made between these two leave with the second.
    void holdCalls();
    void releaseCalls();
    /// Runs the handler for the peer's call, and replies if the peer waits.
    void answer(const Command &command, CallHandler handler);

    /// Ends once what was sent has left.
    void finish();
    /// Ends now, without a signal, and releases all handlers. Each call that awaits its reply learns of its loss later,
    /// from the event loop.
    void close();

Q_SIGNALS:
    /// Replies go to their handlers instead.
    void commandReceived(const rtmp::Command &command);
    void mediaReceived(quint32 streamId, const rtmp::MediaMessage &message);
    void streamBegan(quint32 streamId);
    void streamEnded(quint32 streamId);
    void bufferLengthSet(quint32 streamId, quint32 milliseconds);
    /// Comes at most once, when the link is already closed.
    void ended(const rtmp::Ending &ending);

private:
    struct PendingCall {
        ReplyHandler onResult;
        ReplyHandler onError;
        LossHandler onLoss;
    };

    void receive(const QByteArray &bytes);
    void shakeHands(const QByteArray &bytes);
    void acknowledge(qsizetype byteCount);
    void handle(const Message &message);
    void handleControl(ByteReader fields);
    void handleCommand(const Command &command);
    void handleMedia(const Message &message);
    void giveUpWriting(const QString &reason);
    void end(const Ending &ending);
    void tellLoss(const LossHandler &onLoss);

    /// Null once the link is closed.
    std::unique_ptr<Transport> m_transport;
    std::unique_ptr<Handshake> m_handshake;
    QPointer<QObject> m_lossContext;
    QByteArray m_handshakeInput;
    QByteArray m_awaitingHandshake;
    ChunkReader m_reader;
    ChunkWriter m_writer;
    bool m_writable = true;

    /// By transaction, so that losses are told in the order of the calls.
    QMap<int, PendingCall> m_pendingCalls;
    int m_lastTransaction = 0;
    std::optional<QList<Message>> m_heldCalls;

    // The counts wrap, as they do on the wire.
    quint32 m_bytesReceived = 0;
    quint32 m_bytesAcknowledged = 0;
    quint32 m_peerWindow = 0;
    quint32 m_ownWindow = 0;
};

} // namespace rtmp
