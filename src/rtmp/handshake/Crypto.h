#pragma once

#include <QByteArray>

/// The primitives of the handshake, from OpenSSL. Diffie-Hellman works in group 2 of RFC 2409, and its numbers are
/// big-endian and padded to `keySize`.
namespace rtmp::crypto {

inline constexpr qsizetype digestSize = 32;
inline constexpr qsizetype keySize = 128;

QByteArray randomBytes(qsizetype count);
QByteArray hmacSha256(QByteArrayView key, QByteArrayView data);

QByteArray publicKey(QByteArrayView privateKey);
/// Throws ProtocolError for a key that lies outside the group or would fix the secret.
QByteArray sharedSecret(QByteArrayView privateKey, QByteArrayView peerKey);

} // namespace rtmp::crypto
