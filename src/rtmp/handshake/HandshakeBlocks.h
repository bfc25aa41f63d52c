#pragma once

#include <QByteArray>

#include <optional>

/// The two blocks that each side sends after its type byte: a greeting (C1, S1) that hides a digest and a public key
/// in random filler, and a response (C2, S2) that signs the other side's digest.
namespace rtmp::handshake {

inline constexpr char clearType = 3;
inline constexpr char encryptedType = 6;
inline constexpr qsizetype blockSize = 1536;

enum class Side { Client, Server };
enum class Layout { DigestFirst, KeyFirst };

struct Greeting {
    QByteArray block;
    Layout layout;

    static Greeting make(Side sender, Layout layout, const QByteArray &publicKey);
    /// Nothing unless the block bears the sender's digest in one of the layouts.
    static std::optional<Greeting> read(Side sender, const QByteArray &block);

    QByteArray digest() const;
    QByteArray publicKey() const;
};

QByteArray makeResponse(Side sender, const Greeting &answered);
/// Throws ProtocolError unless the block is the sender's response to that greeting.
void verifyResponse(Side sender, const Greeting &answered, const QByteArray &block);

} // namespace rtmp::handshake
