/*
 * Plays the server's side of a connection by hand, so that the client meets malformed, untimely or
 * missing answers. The usual path is a local listener, a plain handshake, an accepted connect and
 * then raw bytes from the test; the encrypted and the tunnelled tests leave that path earlier. The
 * outcome is read from the status codes and server calls that the fixture records. Input that
 * cannot be followed must end the connection with one failure, and input that is merely odd must
 * leave it working.
 */
#include "rtmp/Command.h"
#include "rtmp/ConnectionFixture.h"
#include "rtmp/Hex.h"
#include "rtmp/amf/Amf.h"
#include "rtmp/chunks/ChunkReader.h"
#include "rtmp/chunks/ChunkWriter.h"
#include "rtmp/handshake/Crypto.h"
#include "rtmp/handshake/HandshakeBlocks.h"
#include "rtmpserver/HttpServer.h"

#include <QTcpSocket>

using namespace rtmp;
using namespace rtmp::handshake;
using Type = Message::Type;

namespace {

QByteArray chunks(Type type, const QByteArray &payload)
{
    // A new writer serves each call, so a chunk size announced in one call does not change how the
    // next one is split.
    return ChunkWriter().write({type, payload});
}

QByteArray command(const ValueList &values, const QByteArray &moreDigits = {})
{
    // The raw digits come right behind well-formed values, so the decoder is already inside a
    // valid command when it meets them.
    return chunks(Type::Command, amf::encode(values) + hex(moreDigits));
}

QByteArray callWithArgument(const QByteArray &digits)
{
    // Transaction 0 asks for no reply.
    return command({"notify", 0, nullptr}, digits);
}

QByteArray unfinishedMessages(int count, qsizetype bytesEach)
{
    // The chunk size equals the bytes given, so each message gets exactly one chunk of the
    // 0xFFFFFF bytes its header promises and stays unfinished. The first byte is the chunk stream
    // id, which this short form can hold only up to 63, so count must not exceed 54.
    QByteArray bytes = chunks(Type::SetChunkSize, bigEndian(quint32(bytesEach)));
    for (int index = 0; index < count; ++index)
        bytes += char(10 + index) + hex("000000 FFFFFF 09 01000000") + QByteArray(bytesEach, 'v');
    return bytes;
}

/// The client against a peer whose every byte the test chooses.
class BadPeer : public ConnectionFixture
{
protected:
    BadPeer() { EXPECT_TRUE(listener.listen(QHostAddress::LocalHost)); }

    /// Gives the client's type byte and greeting.
    QByteArray answerSocket(const QString &scheme)
    {
        connection->connectTo(localUrl(scheme, listener.serverPort()), {});
        EXPECT_TRUE(waitUntil([this] { return listener.hasPendingConnections(); }));
        // Taking the new socket destroys the one left from an earlier connection.
        socket.reset(listener.nextPendingConnection());
        return take(1 + blockSize);
    }

    QByteArray take(qsizetype count)
    {
        // Waiting for the full count keeps a read from returning only part of a block.
        EXPECT_TRUE(waitUntil([&] { return socket->bytesAvailable() >= count; }));
        return socket->read(count);
    }

    /// With the oldest form of the handshake, which has no digests.
    void shakeHands()
    {
        const QByteArray opening = answerSocket("rtmp");
        const QByteArray greeting(blockSize, 'g');
        // The answer is the type byte, the server's own greeting and an echo of the client's
        // greeting without its type byte. The client must then echo the server's greeting in turn.
        socket->write(clearType + greeting + opening.sliced(1));
        EXPECT_EQ(take(blockSize), greeting);
        // A new reader is needed because chunk sizes and half-read messages belong to the
        // connection before.
        fromClient = {};
        EXPECT_EQ(Command::fromMessage(nextMessage()).name, "connect");
    }

    void establish()
    {
        shakeHands();
        // Transaction 1 is the client's connect call, which shakeHands has already taken off the
        // stream.
        socket->write(command({"_result", 1, nullptr, statusInfo("status", code::connectSuccess, "")}));
        EXPECT_EQ(nextCode(), code::connectSuccess);
    }

    Message nextMessage()
    {
        std::optional<Message> message;
        EXPECT_TRUE(waitUntil([&] {
            fromClient.append(socket->readAll());
            // A message once found is kept, so a further check of the condition cannot replace it
            // with the next one. Later messages stay in the reader for the next call.
            return message || (message = fromClient.next());
        }));
        return message.value_or(Message());
    }

    void expectOneFailure()
    {
        EXPECT_EQ(nextCode(), code::connectFailed);
        EXPECT_FALSE(connection->isConnected());
        socket.reset();
        // A minute on the test clock gives delayed work the chance to run, so a second report of
        // the failure would show up in codes.
        clock.advance(1min);
        flushEvents();
        EXPECT_TRUE(codes.isEmpty());
    }

    // Declared before the socket and so destroyed after it. Qt makes the socket a child of the
    // listener, which would otherwise delete it first and leave the pointer to delete it again.
    QTcpServer listener;
    std::unique_ptr<QTcpSocket> socket;
    ChunkReader fromClient;
};

TEST_F(BadPeer, ConnectionGoesOnOrEndsWithOneFailure)
{
    enum Verdict { GoesOn, Fails };
    // The header promises 0x100 bytes and 128 are given, so a following 45, a shorter header on
    // the same chunk stream 5, arrives in the middle of the message.
    const QByteArray halfMessage = hex("05 000000 000100 09 00000000") + QByteArray(128, 'v');
    // The two cases of long messages show that delivered bytes count, not promised ones: 50
    // messages with 128 bytes each go on, while 33 with a megabyte each fail.
    const struct {
        const char *name;
        Verdict verdict;
        QByteArray bytes;
    } cases[] = {
        {"length changes mid-message", Fails, halfMessage + hex("45 000000 000010 09")},
        {"type changes mid-message", Fails, halfMessage + hex("45 000000 000100 14")},
        {"header repeated mid-message", GoesOn, halfMessage + halfMessage},
        {"chunk size 0", Fails, chunks(Type::SetChunkSize, hex("00000000"))},
        {"chunk size negative", Fails, chunks(Type::SetChunkSize, hex("80000000"))},
        {"chunk size huge", GoesOn, chunks(Type::SetChunkSize, hex("7FFFFFFF"))},
        {"no length on a fresh chunk stream", Fails, hex("89 000000")},
        {"no header on a fresh chunk stream", Fails, hex("C9")},
        {"long messages promised", GoesOn, unfinishedMessages(50, 128)},
        {"long messages half delivered", Fails, unfinishedMessages(33, 1 << 20)},
        {"truncated chunk size", Fails, hex("02 000000 000002 01 00000000 0001")},
        {"truncated abort", Fails, chunks(Type::Abort, {})},
        {"truncated ping", Fails, chunks(Type::UserControl, hex("0006 00"))},
        {"truncated window", Fails, chunks(Type::WindowSize, hex("01"))},
        {"truncated bandwidth", Fails, chunks(Type::SetPeerBandwidth, hex("01"))},
        {"truncated aggregate", Fails, chunks(Type::Aggregate, hex("09 FFFFFF 00000000 000000"))},
        {"truncated number", Fails, callWithArgument("00 3FF8")},
        {"text longer than its message", Fails, callWithArgument("0C FFFFFFFF 61")},
        {"list longer than its message", Fails, callWithArgument("0A FFFFFFFF 05")},
        {"AMF3 vector longer than its message", Fails, callWithArgument("11 0D FFFFFFFF 00")},
        {"endless nesting", Fails, callWithArgument(QByteArray("03000161").repeated(50'000))},
        {"unknown value type", Fails, callWithArgument("7F")},
        {"bad AMF0 reference", Fails, callWithArgument("07 0000")},
        {"bad AMF3 string reference", Fails, callWithArgument("11 06 00")},
        {"bad AMF3 object reference", Fails, callWithArgument("11 0A 00")},
        {"bad AMF3 traits reference", Fails, callWithArgument("11 0A 01")},
        {"AMF3 class with a form of its own", Fails, callWithArgument("11 0A 07 0343 01")},
        {"command without a name", Fails, command({})},
        {"reply that nobody asked for", GoesOn, command({"_result", 77, nullptr, 1}) + command({"_error", 1e300})},
        {"connect answered again", GoesOn, command({"_result", 1}) + command({"_error", 1})},
        {"abort of nothing", GoesOn, chunks(Type::Abort, hex("00001234"))},
        {"window of 0", GoesOn, chunks(Type::WindowSize, hex("00000000"))},
        {"unknown message and event", GoesOn, chunks(Type(99), "?") + chunks(Type::UserControl, hex("0020"))},
        {"media for no stream", GoesOn, chunks(Type::Video, "v")},
    };
    for (const auto &sample : cases) {
        SCOPED_TRACE(sample.name);
        establish();
        serverCalls.clear();
        // The probe travels right behind the bytes in question. If it arrives as the only call,
        // the client kept its place in the stream; after a failure it must not be acted on.
        socket->write(sample.bytes + command({"probe", 0, nullptr}));
        if (sample.verdict == Fails) {
            expectOneFailure();
            EXPECT_TRUE(serverCalls.isEmpty());
        } else {
            EXPECT_TRUE(waitUntil([this] { return serverCalls.size() == 1; }));
            EXPECT_TRUE(codes.isEmpty());
        }
    }
}

TEST_F(BadPeer, EncryptedHandshakeAcceptsNothingLess)
{
    const QByteArray goodKey = crypto::publicKey("private");
    // Padding on the left keeps the value of the number, so "01" becomes the key 1 at full size.
    const auto keyOf = [](const QByteArray &digits) { return hex(digits).rightJustified(crypto::keySize, '\0'); };
    // Positions count from the start of the whole answer: 0 is the type byte, 1 the first byte of
    // the greeting, and 2 * blockSize the last byte of the response.
    constexpr qsizetype undamaged = -1;
    const struct {
        const char *name;
        char type;
        QByteArray key;
        qsizetype damagedByte;
    } cases[] = {
        {"clear text offered", clearType, goodKey, undamaged},
        {"type 8 offered", 8, goodKey, undamaged},
        {"bad digest", encryptedType, goodKey, 1},
        {"bad signature", encryptedType, goodKey, 2 * blockSize},
        {"key 0", encryptedType, keyOf("00"), undamaged},
        {"key 1", encryptedType, keyOf("01"), undamaged},
        {"key beyond the prime", encryptedType, QByteArray(crypto::keySize, '\xFF'), undamaged},
    };
    for (const auto &sample : cases) {
        SCOPED_TRACE(sample.name);
        const auto client = Greeting::read(Side::Client, answerSocket("rtmpe").sliced(1));
        ASSERT_TRUE(client);
        QByteArray answer = sample.type + Greeting::make(Side::Server, Layout::KeyFirst, sample.key).block
                            + makeResponse(Side::Server, *client);
        // Inverting the bits is certain to change the byte, whatever its value was.
        if (sample.damagedByte != undamaged)
            answer[sample.damagedByte] = static_cast<char>(~answer.at(sample.damagedByte));
        socket->write(answer);

        ASSERT_TRUE(waitUntil([this] { return socket->state() == QAbstractSocket::UnconnectedState; }));
        // The client must hang up without sending its own response or a connect call first.
        EXPECT_EQ(socket->readAll(), "");
        expectOneFailure();
    }
}

TEST_F(BadPeer, CloseOrOddAnswerBeforeAcceptanceIsAFailure)
{
    shakeHands();
    socket->close();
    expectOneFailure();

    shakeHands();
    // This refusal carries the number 5 where a status record would normally stand.
    socket->write(command({"_error", 1, nullptr, 5}));
    expectOneFailure();
}

TEST_F(BadPeer, PeerThatAsksAndNeverReadsIsGivenUp)
{
    establish();
    // Qt stops reading once its buffer is full, so the client's replies pile up on its side. The
    // nonzero transaction makes it owe a megabyte for each of the 64 calls.
    socket->setReadBufferSize(1);
    const QByteArray megabyte(1 << 20, 'x');
    connection->setCallHandler([&megabyte](const QString &, const Value &) { return Value(megabyte); });
    socket->write(command({"ask", 5, nullptr}).repeated(64));
    expectOneFailure();
}

TEST_F(BadPeer, TunnelThatAnswersNonsenseFails)
{
    const HttpResponse opened = HttpResponse::ok({}, "id\n");
    // The first response answers the opening request and the second answers whatever comes later.
    // Where the opening itself is bad, the second is left empty.
    const std::pair<HttpResponse, HttpResponse> openAndLaterAnswers[] = {
        {HttpResponse::notFound(), {}},
        {HttpResponse::ok({}, "<html>Please sign in</html>"), {}},
        {HttpResponse::ok({}, "../admin\n"), {}},
        {opened, HttpResponse::ok({}, {})},
        {opened, HttpResponse{302, {}, "\x01"}},
        {opened, HttpResponse{500}},
        {opened, HttpResponse::ok({}, "\x01garbage")},
        {opened, HttpResponse::ok({}, QByteArray(40 << 20, '\x03'))},
    };
    for (const auto &answers : openAndLaterAnswers) {
        SCOPED_TRACE(&answers - openAndLaterAnswers);
        HttpServer server([&answers](const HttpRequest &request) {
            return request.path == "/open/1" ? answers.first : answers.second;
        });
        ASSERT_TRUE(server.listen());
        connection->connectTo(localUrl("rtmpt", server.port()), {});
        // No raw socket exists in this test, so the reset inside the helper has nothing to close.
        expectOneFailure();
    }
}

using PlainPeer = BadPeer;

TEST_F(PlainPeer, GetsItsPingsAnsweredAndItsBytesAcknowledged)
{
    establish();
    socket->write(chunks(Type::UserControl, hex("0006 01020304")));
    EXPECT_EQ(nextMessage(), Message({Type::UserControl, hex("0007 01020304")}));

    // The bytes 00001000 are 4096, and the client announces the same number as its own window.
    socket->write(chunks(Type::SetPeerBandwidth, hex("00001000 02")));
    EXPECT_EQ(nextMessage(), Message({Type::WindowSize, hex("00001000")}));

    socket->write(chunks(Type::WindowSize, bigEndian(quint32(20'000))) + chunks(Type::Video, QByteArray(10'000, 'v')));
    const Message acknowledgement = nextMessage();
    ASSERT_EQ(acknowledgement.type, Type::Acknowledgement);
    // The acknowledgement comes well before the full window of 20'000 bytes. A range is checked
    // because chunk headers and other traffic may count beside the 10'000 bytes of video.
    EXPECT_THAT(ByteReader(acknowledgement.payload).read<quint32>(),
                testing::AllOf(testing::Ge(10'000U), testing::Lt(14'000U)));
}

TEST_F(PlainPeer, GetsAnErrorForAnUnknownNameOnlyWhenItWaits)
{
    establish();
    socket->write(command({"unknown", 0, nullptr}) + command({"known", 0, nullptr}) + command({"unknown", 8, nullptr})
                  + chunks(Type::CommandAmf3, hex("00") + amf::encode({"known", 9, nullptr}) + hex("11 04 2A")));

    // The first message to arrive is already the error for transaction 8, so the two calls with
    // transaction 0 were left without a reply. The last call is in the AMF3 form, with a leading
    // 00 and an argument 2A, which is 42.
    const Command error = Command::fromMessage(nextMessage());
    EXPECT_EQ(error.name, "_error");
    EXPECT_EQ(error.transaction, 8);
    EXPECT_EQ(error.arguments[0]["code"].toText(), code::callFailed);
    EXPECT_EQ(nextMessage().payload, amf::encode({"_result", 9, nullptr, 42}));
}

TEST_F(PlainPeer, RefusingAStreamFailsThatStreamAlone)
{
    establish();
    ObservedStream stream(*connection);
    stream->play("news", Stream::liveOnly);
    // The refusal must repeat the transaction of the client's own request, or the client could not
    // match it to this stream.
    socket->write(command({"_error", Command::fromMessage(nextMessage()).transaction}));

    ASSERT_TRUE(waitUntil([&] { return !stream.events.isEmpty(); }));
    EXPECT_EQ(stream.events, QStringList{code::streamFailed});
    EXPECT_TRUE(connection->isConnected());
}

} // namespace
