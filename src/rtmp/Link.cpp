/*
 * Carries both directions of the protocol over one transport. Received bytes pass through the
 * handshake until it is done, then through the cipher and the chunk reader, and whole messages
 * become signals, runs of reply handlers, automatic answers or new window sizes. Outgoing messages
 * are chunked at once and either wait for the handshake or leave encrypted. `m_writable` is false
 * once nothing more may be sent, and a null `m_transport` means closed; a writable link thus has a
 * transport.
 */
#include "rtmp/Link.h"

#include "platform/EventLoop.h"
#include "rtmp/Status.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace rtmp {

Link::Link(std::unique_ptr<Transport> transport, std::unique_ptr<Handshake> handshake, QObject *lossContext)
    : m_transport(std::move(transport))
    , m_handshake(std::move(handshake))
    , m_lossContext(lossContext)
{
    connect(m_transport.get(), &Transport::received, this, &Link::receive);
    connect(m_transport.get(), &Transport::ended, this, &Link::end);
    // The transport must not report from inside this call: `receive` and `end` use
    // `shared_from_this()`, which throws until a shared pointer owns the link.
    m_transport->write(m_handshake->opening());
}

void Link::send(const Message &message)
{
    if (!m_writable)
        return;
    if (message.payload.size() > Message::maxLength)
        giveUpWriting(u"A message is too long to send"_s);
    else if (m_transport->backlog() > maxBacklogBytes)
        giveUpWriting(u"The peer does not read"_s);
    else if (m_handshake->isDone())
        m_transport->write(m_handshake->encrypt(m_writer.write(message)));
    else
        m_awaitingHandshake.append(m_writer.write(message));
}

void Link::call(Command command, ReplyHandler onResult, ReplyHandler onError, LossHandler onLoss)
{
    // `onError` alone asks for no reply and is dropped. Numbers start at 1, because 0 marks a call
    // that wants no answer, as `answer` reads it.
    if (onResult || onLoss) {
        command.transaction = ++m_lastTransaction;
        m_pendingCalls.insert(m_lastTransaction, {std::move(onResult), std::move(onError), std::move(onLoss)});
    }
    // What ends the link tells the loss of a call that cannot leave; a closed link tells it now.
    if (!m_transport)
        return close();
    if (!m_writable)
        return;
    if (m_heldCalls)
        m_heldCalls->append(command.toMessage());
    else
        send(command.toMessage());
}

void Link::holdCalls()
{
    // The engaged optional is what makes `call` hold, even while the list is empty. Held commands
    // already have their transaction numbers, and a direct `send` is not held.
    m_heldCalls.emplace();
}

void Link::releaseCalls()
{
    for (const Message &message : std::exchange(m_heldCalls, {}).value_or(QList<Message>()))
        send(message);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a running handler may replace or destroy its source
void Link::answer(const Command &command, CallHandler handler)
{
    // The handler may let go of the link. If it closes the link, `send` drops the reply below.
    const auto self = shared_from_this();
    const std::optional<Value> result = handler ? handler(command.name, command.arguments) : std::nullopt;
    if (command.transaction == 0)
        return;
    if (result)
        send(command.result(*result).toMessage());
    else
        send(command.error(statusInfo(u"error"_s, code::callFailed, u"Method not found"_s)).toMessage());
}

void Link::finish()
{
    if (std::exchange(m_writable, false))
        m_transport->finish();
}

void Link::close()
{
    m_writable = false;
    m_transport.reset();
    // Moved out first: what a handler kept alive may use the link as it dies.
    const auto released = std::exchange(m_pendingCalls, {});
    for (const PendingCall &pending : released) {
        if (pending.onLoss)
            tellLoss(pending.onLoss);
    }
}

void Link::tellLoss(const LossHandler &onLoss)
{
    if (m_lossContext && !noEventLoopWillRun())
        QMetaObject::invokeMethod(m_lossContext, onLoss, Qt::QueuedConnection);
}

void Link::receive(const QByteArray &bytes)
{
    const auto self = shared_from_this();
    try {
        if (m_handshake->isDone())
            m_reader.append(m_handshake->decrypt(bytes));
        else
            shakeHands(bytes);

        // A receiver run by `handle` may close the link, which nulls the transport and ends the
        // loop.
        while (m_transport) {
            const std::optional<Message> message = m_reader.next();
            if (!message)
                break;
            handle(*message);
        }
        acknowledge(bytes.size());
    } catch (const ProtocolError &error) {
        end({Ending::Cause::Failed, QString::fromUtf8(error.what())});
    }
}

void Link::shakeHands(const QByteArray &bytes)
{
    m_handshakeInput.append(bytes);
    m_transport->write(m_handshake->advance(m_handshakeInput));
    if (m_handshake->isDone()) {
        // What was sent meanwhile is already in chunks, and leaves here ahead of later messages.
        // Input that is left over once the handshake is done belongs to the encrypted stream, so
        // it is decrypted for the reader, and `receive` handles it in the same pass.
        m_transport->write(m_handshake->encrypt(std::exchange(m_awaitingHandshake, {})));
        m_reader.append(m_handshake->decrypt(std::exchange(m_handshakeInput, {})));
    }
}

void Link::acknowledge(qsizetype byteCount)
{
    // The unsigned difference stays right across the wrap: with 4294967000 acknowledged and a
    // count of 704, it is 1000. For a window of 2500000, an acknowledgement leaves once 1250000
    // bytes are outstanding.
    m_bytesReceived += static_cast<quint32>(byteCount);
    // At half the window, so that a peer that stops at a full one never has to.
    if (m_peerWindow > 0 && m_bytesReceived - m_bytesAcknowledged >= m_peerWindow / 2) {
        m_bytesAcknowledged = m_bytesReceived;
        send({Message::Type::Acknowledgement, bigEndian(m_bytesReceived)});
    }
}

void Link::handle(const Message &message)
{
    ByteReader fields(message.payload);
    switch (message.type) {
    case Message::Type::UserControl:
        return handleControl(fields);
    case Message::Type::WindowSize:
        m_peerWindow = fields.read<quint32>();
        return;
    case Message::Type::SetPeerBandwidth:
        // The exchange stores the window and compares it with the last one, so a peer that asks
        // for 2500000 twice in a row gets one reply.
        if (const auto window = fields.read<quint32>(); window != std::exchange(m_ownWindow, window))
            send({Message::Type::WindowSize, bigEndian(window)});
        return;
    case Message::Type::Command:
    case Message::Type::CommandAmf3:
        return handleCommand(Command::fromMessage(message));
    default:
        return handleMedia(message);
    }
}

void Link::handleControl(ByteReader fields)
{
    switch (static_cast<ControlEvent>(fields.read<quint16>())) {
    case ControlEvent::StreamBegin:
        Q_EMIT streamBegan(fields.read<quint32>());
        break;
    case ControlEvent::StreamEnd:
        Q_EMIT streamEnded(fields.read<quint32>());
        break;
    case ControlEvent::SetBufferLength: {
        // Read into a variable first, since C++ does not fix the order of two reads within one
        // argument list.
        const auto streamId = fields.read<quint32>();
        Q_EMIT bufferLengthSet(streamId, fields.read<quint32>());
        break;
    }
    case ControlEvent::PingRequest:
        send(Message::control(ControlEvent::PingResponse, bigEndian(fields.read<quint32>())));
        break;
    case ControlEvent::PingResponse:
        break;
    }
}

void Link::handleCommand(const Command &command)
{
    if (!command.isResult() && !command.isError()) {
        Q_EMIT commandReceived(command);
        return;
    }
    // Taken out before the handler runs, so a repeated reply finds nothing, and a close from
    // inside the handler does not report this call as lost. An unknown number gives an empty
    // entry, whose handlers are skipped.
    const PendingCall pending = m_pendingCalls.take(Value(command.transaction).toInt());
    if (const ReplyHandler &handler = command.isResult() ? pending.onResult : pending.onError)
        handler(command.arguments[0]);
}

void Link::handleMedia(const Message &message)
{
    for (const MediaMessage &media : message.media()) {
        if (m_transport)
            Q_EMIT mediaReceived(message.streamId, media);
    }
}

void Link::giveUpWriting(const QString &reason)
{
    m_writable = false;
    const auto fail = [this, reason] { end({Ending::Cause::InputOutput, reason}); };
    // Queued, so that `ended` does not reach a caller still inside `send`. If something else
    // closes the link first, `end` finds no transport and stays silent.
    QMetaObject::invokeMethod(this, fail, Qt::QueuedConnection);
}

void Link::end(const Ending &ending)
{
    if (!m_transport)
        return;
    const auto self = shared_from_this();
    close();
    Q_EMIT ended(ending);
}

} // namespace rtmp

#include "moc_Link.cpp"
