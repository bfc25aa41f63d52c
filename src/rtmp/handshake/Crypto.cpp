/*
 * Wraps OpenSSL's random numbers, HMAC and modular arithmetic in functions on byte arrays. Both
 * Diffie-Hellman functions go through `power`, which raises a base to the private key modulo the
 * group's prime.
 */
#include "rtmp/handshake/Crypto.h"

#include "rtmp/ProtocolError.h"

#include <openssl/bn.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

namespace rtmp::crypto {

namespace {

using BigNumber = std::unique_ptr<BIGNUM, decltype(&BN_clear_free)>;

/// These calls fail only when memory or entropy runs out, and going on would mean weak keys.
void require(bool succeeded)
{
    if (!succeeded)
        qFatal("OpenSSL failed during an RTMP handshake");
}

const uchar *input(QByteArrayView bytes)
{
    return reinterpret_cast<const uchar *>(bytes.data());
}

uchar *output(QByteArray &bytes)
{
    return reinterpret_cast<uchar *>(bytes.data());
}

// Takes ownership of a fresh number and ends the process on null. The number is wiped when it is
// freed.
BigNumber own(BIGNUM *number)
{
    require(number);
    return {number, BN_clear_free};
}

BigNumber bigNumber(QByteArrayView bytes)
{
    return own(BN_bin2bn(input(bytes), static_cast<int>(bytes.size()), nullptr));
}

BigNumber prime()
{
    // Given null, OpenSSL allocates a new number, which the caller then owns and may change.
    return own(BN_get_rfc2409_prime_1024(nullptr));
}

QByteArray power(const BigNumber &base, QByteArrayView exponent)
{
    const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context(BN_CTX_new(), BN_CTX_free);
    const BigNumber result = own(BN_new());
    // The constant-time variant keeps the duration from telling about the exponent, which is the
    // private key. It needs an odd modulus, which the prime is.
    require(context
            && BN_mod_exp_mont_consttime(result.get(), base.get(), bigNumber(exponent).get(), prime().get(),
                                         context.get(), nullptr));
    QByteArray bytes(keySize, Qt::Uninitialized);
    // Pads with zeros in front: a result of 5 becomes 127 zero bytes and then 05. Without the
    // padding, a small result would come out shorter than the field it fills.
    require(BN_bn2binpad(result.get(), output(bytes), keySize) == keySize);
    return bytes;
}

} // namespace

QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    require(RAND_bytes(output(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

QByteArray hmacSha256(QByteArrayView key, QByteArrayView data)
{
    QByteArray digest(digestSize, Qt::Uninitialized);
    require(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), input(data), static_cast<size_t>(data.size()),
                 output(digest), nullptr));
    return digest;
}

QByteArray publicKey(QByteArrayView privateKey)
{
    constexpr QByteArrayView generator = "\x02";
    return power(bigNumber(generator), privateKey);
}

QByteArray sharedSecret(QByteArrayView privateKey, QByteArrayView peerKey)
{
    const BigNumber key = bigNumber(peerKey);
    const BigNumber limit = prime();
    // `limit` becomes p - 1, so the check below lets 2 to p - 2 pass. With a prime of 23, that
    // would be 2 to 21. The keys 0 and 1 would give themselves as the secret, and p - 1 could give
    // only 1 or p - 1, whatever the private key.
    require(BN_sub_word(limit.get(), 1));
    if (BN_cmp(key.get(), BN_value_one()) <= 0 || BN_cmp(key.get(), limit.get()) >= 0)
        throw ProtocolError("The peer's public key is unusable");
    return power(key, privateKey);
}

} // namespace rtmp::crypto
