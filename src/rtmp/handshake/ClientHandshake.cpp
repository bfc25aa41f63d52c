/*
 * Sends the type byte and a greeting, waits for the server's complete answer, then returns the
 * closing response and marks the handshake as done.
 */
#include "rtmp/handshake/ClientHandshake.h"

#include "rtmp/ProtocolError.h"

namespace rtmp {

using namespace handshake;

// The base class has made its key pair by now, so the greeting can carry the public key.
ClientHandshake::ClientHandshake(bool encrypted)
    : m_type(encrypted ? encryptedType : clearType)
    , m_greeting(Greeting::make(Side::Client, Layout::DigestFirst, publicKey()))
{
}

QByteArray ClientHandshake::opening() const
{
    return m_type + m_greeting.block;
}

QByteArray ClientHandshake::advance(QByteArray &input)
{
    constexpr qsizetype answerSize = 1 + 2 * blockSize;
    // One byte is enough to refuse a wrong type, before the other 3072 arrive.
    if (!input.isEmpty() && input.at(0) != m_type)
        throw ProtocolError("The server answers with another type of handshake");
    if (input.size() < answerSize)
        return {};

    const QByteArray block = input.sliced(1, blockSize);
    const std::optional<Greeting> greeting = Greeting::read(Side::Server, block);
    if (m_type == encryptedType) {
        if (!greeting)
            throw ProtocolError("The server's greeting bears no valid digest");
        verifyResponse(Side::Server, m_greeting, input.sliced(1 + blockSize, blockSize));
        agreeOnCiphers(greeting->publicKey());
    }
    // Whatever follows the answer stays in `input` for the caller.
    input.remove(0, answerSize);
    setDone();
    // A server that knows no digests expects its greeting back.
    return greeting ? makeResponse(Side::Client, *greeting) : block;
}

} // namespace rtmp
