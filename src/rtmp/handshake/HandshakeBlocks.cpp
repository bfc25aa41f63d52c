/*
 * Builds and checks the handshake's blocks. The digest and the public key lie at positions
 * computed from bytes of the block itself, so a reader finds them by the same sums as the sender.
 * A response is random filler followed by a signature whose key depends on the digest of the
 * greeting it answers.
 */
#include "rtmp/handshake/HandshakeBlocks.h"

#include "rtmp/Bytes.h"
#include "rtmp/handshake/Crypto.h"

namespace rtmp::handshake {

namespace {

using crypto::digestSize;
using crypto::keySize;

// To a client version that starts with 128, servers answer with a handshake of type 8, which we do not speak.
constexpr quint32 clientVersion = 0x09007C02;
constexpr quint32 serverVersion = 0x03050101;

// The keys are public constants of the protocol. They prove nothing about the peer except that it speaks it.
QByteArray greetingKey(Side sender)
{
    return sender == Side::Client ? "Genuine Adobe Flash Player 001" : "Genuine Adobe Flash Media Server 001";
}

QByteArray responseKey(Side sender)
{
    return greetingKey(sender)
           + QByteArray::fromHex("F0EEC24A8068BEE82E00D0D1029E7E576EEC5D2D29806FAB93B8E636CFEB31AE");
}

// The cast keeps bytes from 128 up positive where char is signed. The sum lies between 0 and 1020.
qsizetype sumOfFour(const QByteArray &block, qsizetype position)
{
    qsizetype sum = 0;
    for (const char byte : QByteArrayView(block).sliced(position, 4))
        sum += static_cast<quint8>(byte);
    return sum;
}

// Four bytes at the selector choose the place: a sum of 1000 leaves 272, which puts the digest at
// 8 + 4 + 272 = 284. At its furthest it ends just before byte 771 or 1535, within its half of the
// block.
qsizetype digestPosition(const Greeting &greeting)
{
    const qsizetype selector = greeting.layout == Layout::DigestFirst ? 8 : 772;
    return selector + 4 + sumOfFour(greeting.block, selector) % 728;
}

// The key starts at most 631 bytes into its half and so ends before its own selector, at 1532 or
// 768. Writing it cannot move it.
qsizetype keyPosition(const Greeting &greeting)
{
    if (greeting.layout == Layout::DigestFirst)
        return 772 + sumOfFour(greeting.block, 1532) % 632;
    return 8 + sumOfFour(greeting.block, 768) % 632;
}

// Covers the 1504 bytes around the digest, which cannot cover itself. The bytes are cut from a
// copy.
QByteArray computeDigest(Side sender, const Greeting &greeting)
{
    QByteArray covered = greeting.block;
    return crypto::hmacSha256(greetingKey(sender), covered.remove(digestPosition(greeting), digestSize));
}

// The answered digest yields a key for this one exchange, and that key signs the filler.
QByteArray signedResponse(Side sender, const Greeting &answered, const QByteArray &filler)
{
    return filler + crypto::hmacSha256(crypto::hmacSha256(responseKey(sender), answered.digest()), filler);
}

} // namespace

Greeting Greeting::make(Side sender, Layout layout, const QByteArray &publicKey)
{
    const QByteArray timeAndVersion = bigEndian(quint32(0), sender == Side::Client ? clientVersion : serverVersion);
    Greeting greeting{timeAndVersion + crypto::randomBytes(blockSize - timeAndVersion.size()), layout};
    // The key goes in before the digest, which covers it. In the other order the digest would no
    // longer match the block.
    greeting.block.replace(keyPosition(greeting), keySize, publicKey);
    greeting.block.replace(digestPosition(greeting), digestSize, computeDigest(sender, greeting));
    return greeting;
}

// The block doesn't name its layout, so both are tried and the one whose digest matches is taken.
// The block must have its full 1536 bytes, as the positions reach almost to its end.
std::optional<Greeting> Greeting::read(Side sender, const QByteArray &block)
{
    for (const Layout layout : {Layout::DigestFirst, Layout::KeyFirst}) {
        const Greeting greeting{block, layout};
        if (greeting.digest() == computeDigest(sender, greeting))
            return greeting;
    }
    return std::nullopt;
}

QByteArray Greeting::digest() const
{
    return block.sliced(digestPosition(*this), digestSize);
}

QByteArray Greeting::publicKey() const
{
    return block.sliced(keyPosition(*this), keySize);
}

QByteArray makeResponse(Side sender, const Greeting &answered)
{
    return signedResponse(sender, answered, crypto::randomBytes(blockSize - digestSize));
}

// Signs the block's own filler again and compares the whole: the first 1504 bytes match by
// construction, so the last 32 decide.
void verifyResponse(Side sender, const Greeting &answered, const QByteArray &block)
{
    if (block != signedResponse(sender, answered, block.chopped(digestSize)))
        throw ProtocolError("The handshake response bears a wrong signature");
}

} // namespace rtmp::handshake
