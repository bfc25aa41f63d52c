#pragma once

#include "media/Packet.h"

#include <deque>

namespace media {

/// The packets of one medium that wait for the decoder. It is bounded, and what it hands out is always decodable:
/// at the start and after every drop it resumes with a keyframe.
class PacketQueue
{
public:
    static constexpr qsizetype maxBytes = 32 * 1024 * 1024;
    static constexpr std::size_t maxPackets = 4096;

    void push(Packet packet);
    Packet take();
    bool isEmpty() const { return m_packets.empty(); }

    /// Drops the packets that are not needed to play from this time on.
    void skipTo(Time time);

private:
    std::deque<Packet> m_packets;
    qsizetype m_bytes = 0;
    bool m_awaitsKeyframe = true;
};

} // namespace media
