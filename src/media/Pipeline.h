#pragma once

#include "media/PacketQueue.h"

#include <QObject>
#include <QThreadPool>

#include <functional>

namespace media {

/// Takes one medium from packets to decoded output, which it keeps a little ahead of the playhead. The decoder runs on
/// a thread of its own and shares nothing: packets go there by value and the output comes back through the event loop.
template <typename Decoder>
class Pipeline
{
public:
    using Output = typename Decoder::Output;

    /// `depth` bounds the decoded output; `onDecoded` runs on the owner's thread when there may be more of it.
    Pipeline(std::size_t depth, std::function<void()> onDecoded)
        : m_depth(depth)
        , m_onDecoded(std::move(onDecoded))
    {
        m_thread.setMaxThreadCount(1);
    }

    ~Pipeline() { m_thread.clear(); }

    void push(Packet packet) { m_packets.push(std::move(packet)); }

    /// Tops up the output, leaving out the packets that the playhead has passed for good.
    void decodeFrom(Time playhead)
    {
        m_packets.skipTo(playhead);
        while (!m_packets.isEmpty() && m_inFlight + m_output.size() < m_depth) {
            ++m_inFlight;
            m_thread.start([this, packet = m_packets.take()] {
                QMetaObject::invokeMethod(
                    &m_mailbox, [this, decoded = m_decoder.decode(packet)] { accept(decoded); }, Qt::QueuedConnection);
            });
        }
    }

    std::deque<Output> &output() { return m_output; }
    const std::deque<Output> &output() const { return m_output; }
    bool isDecoding() const { return m_inFlight > 0; }

private:
    void accept(const std::vector<Output> &decoded)
    {
        --m_inFlight;
        m_output.insert(m_output.end(), decoded.begin(), decoded.end());
        m_onDecoded();
    }

    const std::size_t m_depth;
    const std::function<void()> m_onDecoded;
    PacketQueue m_packets;
    std::deque<Output> m_output;
    std::size_t m_inFlight = 0;
    Decoder m_decoder;
    QObject m_mailbox;
    /// Last, so that its destructor waits for the running job while the decoder and the mailbox still exist.
    QThreadPool m_thread;
};

} // namespace media
