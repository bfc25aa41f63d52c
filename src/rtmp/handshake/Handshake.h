#pragma once

#include "rtmp/handshake/Rc4.h"

namespace rtmp {

/// One side's part in opening a link, and the ciphers that come of it.
class Handshake
{
public:
    Handshake();
    virtual ~Handshake() = default;

    /// What this side says before it has heard anything.
    virtual QByteArray opening() const { return {}; }
    /// Removes from `input` what it can use and gives what to send in return. Throws ProtocolError.
    virtual QByteArray advance(QByteArray &input) = 0;

    bool isDone() const { return m_done; }
    bool isEncrypted() const { return m_outgoing != nullptr; }

    /// On a clear link both leave the bytes as they are.
    QByteArray encrypt(const QByteArray &bytes) { return m_outgoing ? m_outgoing->apply(bytes) : bytes; }
    QByteArray decrypt(const QByteArray &bytes) { return m_incoming ? m_incoming->apply(bytes) : bytes; }

protected:
    QByteArray publicKey() const { return m_publicKey; }
    /// Throws ProtocolError.
    void agreeOnCiphers(const QByteArray &peerKey);
    void setDone() { m_done = true; }

private:
    QByteArray m_privateKey;
    QByteArray m_publicKey;
    std::unique_ptr<Rc4> m_outgoing;
    std::unique_ptr<Rc4> m_incoming;
    bool m_done = false;
};

} // namespace rtmp
