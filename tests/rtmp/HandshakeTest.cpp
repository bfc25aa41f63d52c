/*
 * Lets the client's and the server's halves of the handshake talk in memory, without a socket.
 * `advance()` takes received bytes and gives the bytes to send back, so the output of one half is
 * the input of the other.
 */
#include "rtmp/ProtocolError.h"
#include "rtmp/handshake/ClientHandshake.h"
#include "rtmp/handshake/Crypto.h"
#include "rtmpserver/ServerHandshake.h"
#include "support/Testing.h"

using namespace rtmp;

namespace {

TEST(Handshake, ServerRefusesAnEncryptedGreetingOrResponseWithoutItsDigest)
{
    QByteArray unsignedGreeting = handshake::encryptedType + QByteArray(handshake::blockSize, 'g');
    EXPECT_THROW(ServerHandshake().advance(unsignedGreeting), ProtocolError);

    QByteArray unsignedResponse = ClientHandshake(true).opening() + QByteArray(handshake::blockSize, 'r');
    EXPECT_THROW(ServerHandshake().advance(unsignedResponse), ProtocolError);
}

TEST(Handshake, CompletesByteByByteAndKeysEachDirection)
{
    ClientHandshake client(true);
    ServerHandshake server;
    const auto trickle = [](Handshake &receiver, const QByteArray &bytes) {
        // Kept from byte to byte, so an incomplete block can wait here for its rest.
        QByteArray input;
        QByteArray output;
        for (const char byte : bytes)
            output += receiver.advance(input += byte);
        return output;
    };
    // Reads from the inside out: opening to server, its answer to client, the client's response
    // back to server.
    trickle(server, trickle(client, trickle(server, client.opening())));
    ASSERT_TRUE(client.isDone() && server.isDone());

    const QByteArray text = "the same words both ways";
    const QByteArray up = client.encrypt(text);
    const QByteArray down = server.encrypt(text);
    EXPECT_NE(up, text);
    EXPECT_NE(up, down);
    EXPECT_EQ(server.decrypt(up), text);
    EXPECT_EQ(client.decrypt(down), text);
}

TEST(Handshake, SecretKeepsItsLeadingZeros)
{
    // 5 to the power of 2 is 25, which fills one byte; 127 zeros bring the secret to its full 128.
    EXPECT_EQ(crypto::sharedSecret("\x02", "\x05"), QByteArray(127, '\0') + char(25));
}

} // namespace
