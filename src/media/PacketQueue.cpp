/*
 * Keeps a running total of the bytes that wait, codec headers included, which `push` and `take`
 * must change by the same weight.
 */
#include "media/PacketQueue.h"

namespace media {
namespace {

qsizetype weight(const Packet &packet)
{
    return packet.data.size() + packet.encoding.header.size();
}

} // namespace

void PacketQueue::push(Packet packet)
{
    if (m_packets.size() == maxPackets || m_bytes + weight(packet) > maxBytes)
        *this = {};
    if (m_awaitsKeyframe && !packet.keyframe)
        return;
    m_awaitsKeyframe = false;
    m_bytes += weight(packet);
    m_packets.push_back(std::move(packet));
}

Packet PacketQueue::take()
{
    Packet packet = std::move(m_packets.front());
    m_packets.pop_front();
    m_bytes -= weight(packet);
    return packet;
}

void PacketQueue::skipTo(Time time)
{
    // Finds the last keyframe that is due: with keyframes at 0, 2 and 4 s and a time of 3 s, only
    // what precedes the one at 2 s goes.
    std::size_t unneeded = 0;
    for (std::size_t i = 0; i < m_packets.size() && m_packets[i].time <= time; ++i) {
        if (m_packets[i].keyframe)
            unneeded = i;
    }
    for (; unneeded > 0; --unneeded)
        take();
}

} // namespace media
