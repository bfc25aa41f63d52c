#pragma once

#include "rtmp/Stream.h"

#include <memory>
#include <optional>

namespace rtmp {

class Link;

/// The stream of a real connection. Each play takes a fresh message stream from the server, so that nothing still on
/// its way from the last play can be mistaken for the new one.
class LinkStream final : public Stream
{
public:
    explicit LinkStream(const std::shared_ptr<Link> &link);
    ~LinkStream() override;

    void play(const QString &name, int start) override;
    void setBufferTime(std::chrono::milliseconds time) override;
    void close() override;

private:
    void requestId(Link &link);
    void startPlaying(quint32 id);
    void fail();
    void sendBufferTime();
    bool owns(quint32 id) const { return m_id != 0 && id == m_id; }

    std::weak_ptr<Link> m_link;
    /// 0 while the server keeps no message stream for us.
    quint32 m_id = 0;
    bool m_awaitingId = false;
    std::optional<Value> m_playArguments;
    std::chrono::milliseconds m_bufferTime{};
};

} // namespace rtmp
