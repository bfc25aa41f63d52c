/*
 * Makes a fresh key pair for each handshake and derives from the shared secret one cipher for each
 * direction.
 */
#include "rtmp/handshake/Handshake.h"

#include "rtmp/handshake/Crypto.h"
#include "rtmp/handshake/HandshakeBlocks.h"

namespace rtmp {

namespace {

std::unique_ptr<Rc4> cipherTowards(const QByteArray &receiverKey, const QByteArray &secret)
{
    constexpr qsizetype cipherKeySize = 16;
    auto cipher = std::make_unique<Rc4>(crypto::hmacSha256(secret, receiverKey).first(cipherKeySize));
    cipher->apply(QByteArray(handshake::blockSize, '\0')); // The first block of key stream is thrown away.
    return cipher;
}

} // namespace

// The public key is computed from the private one, which must therefore stay declared first.
Handshake::Handshake()
    : m_privateKey(crypto::randomBytes(crypto::keySize))
    , m_publicKey(crypto::publicKey(m_privateKey))
{
}

void Handshake::agreeOnCiphers(const QByteArray &peerKey)
{
    const QByteArray secret = crypto::sharedSecret(m_privateKey, peerKey);
    // Each direction is keyed by its receiver's public key, so one side's outgoing key stream is
    // the other's incoming one.
    m_outgoing = cipherTowards(peerKey, secret);
    m_incoming = cipherTowards(m_publicKey, secret);
}

} // namespace rtmp
