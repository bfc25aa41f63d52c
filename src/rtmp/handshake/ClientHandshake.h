#pragma once

#include "rtmp/handshake/Handshake.h"
#include "rtmp/handshake/HandshakeBlocks.h"

namespace rtmp {

/// The connecting side of the handshake. Asked for encryption, it accepts nothing less.
class ClientHandshake final : public Handshake
{
public:
    explicit ClientHandshake(bool encrypted);

    QByteArray opening() const override;
    QByteArray advance(QByteArray &input) override;

private:
    char m_type;
    handshake::Greeting m_greeting;
};

} // namespace rtmp
