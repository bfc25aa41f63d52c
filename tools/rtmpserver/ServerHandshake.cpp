/*
 * Answers the client's greeting and then consumes its response, keeping state in m_greeting
 * between calls. advance() takes what it can use off the front of the input and returns the bytes
 * to send, so it may be called with partial input.
 */
#include "rtmpserver/ServerHandshake.h"

#include "rtmp/ProtocolError.h"

namespace rtmp {

using namespace handshake;

QByteArray ServerHandshake::advance(QByteArray &input)
{
    QByteArray output;
    // Strictly more than a block, as the type byte comes first.
    if (!m_greeting && input.size() > blockSize) {
        output = greet(input.at(0), input.sliced(1, blockSize));
        input.remove(0, 1 + blockSize);
    }
    if (m_greeting && input.size() >= blockSize) {
        // A clear client's response is skipped without a check.
        if (isEncrypted())
            verifyResponse(Side::Client, *m_greeting, input.first(blockSize));
        input.remove(0, blockSize);
        setDone();
    }
    return output;
}

QByteArray ServerHandshake::greet(char type, const QByteArray &clientBlock)
{
    const std::optional<Greeting> client = Greeting::read(Side::Client, clientBlock);
    // Encryption requires a valid digest; a clear greeting may lack one.
    if (type == encryptedType && client)
        agreeOnCiphers(client->publicKey());
    else if (type != clearType)
        throw ProtocolError("The client's greeting has an unknown type or no valid digest");

    m_greeting = Greeting::make(Side::Server, client ? client->layout : Layout::DigestFirst, publicKey());
    // A client that knows no digests expects its greeting back.
    return type + m_greeting->block + (client ? makeResponse(Side::Server, *client) : clientBlock);
}

} // namespace rtmp
