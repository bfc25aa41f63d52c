#pragma once

#include "media/Packet.h"

#include <optional>

namespace media {

/// Turns the bodies of a stream's audio and video messages, which are FLV tags, into packets without a time. It gives
/// nothing for a codec header, which it remembers, nor for what is truncated or of an unknown codec.
class FlvReader
{
public:
    std::optional<Packet> readVideo(const QByteArray &tag);
    std::optional<Packet> readAudio(const QByteArray &tag);

private:
    std::optional<Packet> readAvc(const QByteArray &tag, bool keyframe);
    std::optional<Packet> readAac(const QByteArray &tag);

    QByteArray m_avcHeader;
    QByteArray m_aacHeader;
};

} // namespace media
