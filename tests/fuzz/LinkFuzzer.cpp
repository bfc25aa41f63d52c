#include "Seeds.h"

#include "platform/ManualClock.h"
#include "rtmp/Command.h"
#include "rtmp/LinkStream.h"
#include "rtmp/ProtocolError.h"
#include "rtmp/SocketConnection.h"
#include "rtmp/chunks/ChunkWriter.h"
#include "rtmp/handshake/Handshake.h"
#include "rtmp/handshake/HandshakeBlocks.h"
#include "rtmp/transport/Transport.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

// A hostile server on the other end of a real client connection: it answers the handshake in the layout that the input
// picks, or with the input's own bytes, and then sends the rest of the input, ciphered when the link is.
//
// The input: a mode byte, the size of the pieces that arrive, two bytes that place a damaged byte in the handshake
// (and, when even, cut the network after the last piece), and the server's bytes.

using namespace rtmp;
using namespace rtmp::handshake;
using namespace Qt::StringLiterals;

namespace {

enum class Mode : quint8 { EncryptedDigestFirst, EncryptedKeyFirst, Clear, Verbatim };
constexpr qsizetype headerSize = 4;
/// Set in the mode byte: one byte of the server's handshake is inverted.
constexpr quint8 damageFlag = 0x80;

class Pipe final : public Transport
{
public:
    void write(const QByteArray &bytes) override { written.append(bytes); }
    qint64 backlog() const override { return 0; }
    void finish() override { end({Ending::Cause::Closed, u"finished"_s}); }

    using Transport::deliver;
    using Transport::end;

    QByteArray written;
};

/// The server's half of the handshake, in a layout of its own choosing, whatever the client's.
class ServerSide final : public Handshake
{
public:
    ServerSide(bool encrypted, Layout layout)
        : m_encrypted(encrypted)
        , m_layout(layout)
    {
    }

    QByteArray advance(QByteArray &input) override
    {
        if (input.size() <= blockSize)
            throw ProtocolError("The client's greeting is incomplete");
        const std::optional<Greeting> client = Greeting::read(Side::Client, input.sliced(1, blockSize));
        if (!client)
            throw ProtocolError("The client's greeting bears no digest");
        if (m_encrypted)
            agreeOnCiphers(client->publicKey());
        setDone();
        const Greeting own = Greeting::make(Side::Server, m_layout, publicKey());
        return (m_encrypted ? encryptedType : clearType) + own.block + makeResponse(Side::Server, *client);
    }

private:
    bool m_encrypted;
    Layout m_layout;
};

void runEvents()
{
    // Deliveries and the connection's own deferred work post further events; a bounded number of rounds suffices.
    constexpr int rounds = 64;
    for (int i = 0; i < rounds && QCoreApplication::instance()->eventDispatcher()->processEvents(QEventLoop::AllEvents);
         ++i) {
    }
    QCoreApplication::sendPostedEvents();
}

/// The client as the application drives it: on success it plays a stream and makes a call with a reply.
struct Client {
    explicit Client(Pipe *&pipe)
        : connection(clock, [&pipe](const Address &) {
            auto made = std::make_unique<Pipe>();
            pipe = made.get();
            return made;
        })
    {
        QObject::connect(&connection, &Connection::errorOccurred, [this] { events.append(u"error"_s); });
        QObject::connect(&connection, &Connection::statusReceived, [this](const Status &status) {
            events.append(status.code);
            if (status.code != code::connectSuccess)
                return;
            stream = connection.createStream();
            stream->setBufferTime(std::chrono::milliseconds(1000));
            stream->play(u"live"_s, Stream::liveOnly);
            connection.call(
                u"getChatUsers"_s, [](const Value &users) { users["u.1"]["nick"].toText(); },
                Value::record({{"u.1", true}}));
        });
        connection.setCallHandler([](const QString &name, const Value &arguments) -> std::optional<Value> {
            if (name == u"unknown")
                return std::nullopt;
            return arguments[0];
        });
    }

    /// An attempt succeeds at most once and ends exactly once, unless it is still connected, and then falls silent.
    /// An error comes just before the ending.
    void checkAttempt() const
    {
        const auto isEnding = [](const QString &code) {
            return code == code::connectFailed || code == code::connectRejected || code == code::connectClosed;
        };
        const auto ending = std::ranges::find_if(events, isEnding);
        const qsizetype endings = std::ranges::count_if(events, isEnding);
        if (endings != (connection.isConnected() ? 0 : 1) || (ending != events.end() && ending + 1 != events.end()))
            qFatal("An attempt ends other than once: %s", qPrintable(events.join(u' ')));
        if (events.count(code::connectSuccess) > 1)
            qFatal("An attempt succeeds twice");
        for (qsizetype i = events.indexOf(u"error"_s); i >= 0; i = events.indexOf(u"error"_s, i + 1)) {
            if (i + 1 >= events.size() || events[i + 1] != code::connectFailed)
                qFatal("An error is not followed by the failure: %s", qPrintable(events.join(u' ')));
        }
    }

    ManualClock clock;
    SocketConnection connection;
    std::unique_ptr<Stream> stream;
    QStringList events;
};

QByteArray chunks(const QList<Message> &messages)
{
    ChunkWriter writer;
    QByteArray bytes;
    for (const Message &message : messages)
        bytes += writer.write(message);
    return bytes;
}

QByteArray seed(Mode mode, const QByteArray &serverBytes)
{
    return QByteArray(1, char(mode)) + QByteArray::fromHex("ff0000") + serverBytes;
}

std::vector<QByteArray> seeds()
{
    const Value success = statusInfo(u"status"_s, code::connectSuccess, u"Connected"_s);
    const QByteArray accepted = chunks({
        {Message::Type::WindowSize, QByteArray::fromHex("00002000")},
        {Message::Type::SetPeerBandwidth, QByteArray::fromHex("0000200002")},
        {Message::Type::SetChunkSize, QByteArray::fromHex("00000080")},
        Message::control(ControlEvent::StreamBegin, QByteArray(4, 0)),
        Command{u"_result"_s, Value::list({success}), 0, 1, Value::record({{"fmsVer", "FMS/3,5"}})}.toMessage(),
        Command{u"_result"_s, Value::list({1}), 0, 2}.toMessage(),
        Message::control(ControlEvent::PingRequest, QByteArray::fromHex("00000010")),
        Command{u"userJoined"_s, Value::list({Value::record({{"nick", "a"}})}), 0, 5}.toMessage(),
        Command{u"onStatus"_s, Value::list({Value::null(), statusInfo(u"status"_s, code::playStart, {})}), 1}
            .toMessage(),
        {Message::Type::Video, QByteArray::fromHex("1700000000014d401effe1"), 1, 0},
        {Message::Type::Audio, QByteArray::fromHex("af001210"), 1, 0},
        {Message::Type::Aggregate, QByteArray::fromHex("0900000200000000000000170100000000000d"), 1, 40},
        Command{u"_error"_s, Value::list({Value::null(), statusInfo(u"error"_s, code::callFailed, {})}), 0, 3}
            .toMessage(),
        Command{u"onStatus"_s, Value::list({Value::null(), statusInfo(u"status"_s, code::connectClosed, {})})}
            .toMessage(),
    });
    const QByteArray rejected = chunks({
        Command{u"_error"_s,
                Value::list({statusInfo(u"error"_s, code::connectRejected, u"Banned"_s).set(u"application"_s, 7)}), 0,
                1}
            .toMessage(),
    });

    // A real server's answer to some other client: its greeting is sound, its response is not.
    ServerSide real(true, Layout::DigestFirst);
    QByteArray client = encryptedType + Greeting::make(Side::Client, Layout::DigestFirst, QByteArray(128, 7)).block;
    const QByteArray answer = real.advance(client);

    return {
        seed(Mode::EncryptedDigestFirst, accepted),
        seed(Mode::EncryptedKeyFirst, accepted),
        seed(Mode::Clear, accepted),
        seed(Mode::EncryptedDigestFirst, rejected),
        seed(Mode::Verbatim, answer + accepted),
    };
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) // NOLINT(readability-identifier-naming)
{
    new QCoreApplication(*argc, *argv);
    // The connection warns of what it refuses, and a fuzzer makes it refuse a lot.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
        if (type == QtFatalMsg)
            abort();
    });
    fuzz::plantSeeds(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const quint8 *data, size_t size) // NOLINT(readability-identifier-naming)
{
    if (size < headerSize)
        return 0;
    const auto mode = Mode(data[0] & 3);
    const bool damaged = data[0] & damageFlag;
    const qsizetype pieceSize = data[1] + 1;
    const int damageAt = data[2] | data[3] << 8;
    const QByteArray input =
        QByteArray(reinterpret_cast<const char *>(data) + headerSize, qsizetype(size) - headerSize);

    Pipe *pipe = nullptr;
    Client client(pipe);
    const bool encrypted = mode != Mode::Clear;
    client.connection.connectTo(encrypted ? u"rtmpe://chat.test/chat/lobby"_s : u"rtmp://chat.test/chat/lobby"_s,
                                {u"guest"_s});

    QByteArray serverBytes;
    std::unique_ptr<ServerSide> server;
    if (mode == Mode::Verbatim) {
        serverBytes = input;
    } else {
        server = std::make_unique<ServerSide>(encrypted,
                                              mode == Mode::EncryptedKeyFirst ? Layout::KeyFirst : Layout::DigestFirst);
        serverBytes = server->advance(pipe->written);
        if (damaged && damageAt < serverBytes.size())
            serverBytes[damageAt] = char(~serverBytes[damageAt]);
        serverBytes += server->encrypt(input);
    }
    pipe->written.clear();

    for (qsizetype position = 0; position < serverBytes.size(); position += pieceSize)
        pipe->deliver(serverBytes.mid(position, pieceSize));
    if (damageAt % 2 == 0)
        pipe->end({Ending::Cause::Network, u"gone"_s});
    runEvents();

    // Whatever waits on the clock runs too: the connect deadline, and the stream's own timers.
    client.clock.advance(SocketConnection::connectTimeout);
    runEvents();
    client.checkAttempt();
    client.stream.reset();
    client.connection.close();
    runEvents();
    return 0;
}
