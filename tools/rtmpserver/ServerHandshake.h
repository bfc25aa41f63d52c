#pragma once

#include "rtmp/handshake/Handshake.h"
#include "rtmp/handshake/HandshakeBlocks.h"

namespace rtmp {

/// The accepting side of the handshake: clear, with or without digests, or encrypted, as the client chooses.
class ServerHandshake final : public Handshake
{
public:
    QByteArray advance(QByteArray &input) override;

private:
    QByteArray greet(char type, const QByteArray &clientBlock);

    std::optional<handshake::Greeting> m_greeting;
};

} // namespace rtmp
