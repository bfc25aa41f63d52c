#pragma once

#include "media/Pipeline.h"
#include "media/VideoDecoder.h"

#include <optional>

namespace media {

/// The pictures of a playback: says which one to show as the playhead moves, and drops those that come too late.
class VideoTrack : public Pipeline<VideoDecoder>
{
public:
    explicit VideoTrack(std::function<void()> onDecoded);

    /// The picture to show now, if it is a new one. The very first is given as soon as it exists, ahead of its time.
    std::optional<Picture> takeDue(Time playhead, Time now);
    std::optional<Time> nextDue() const;

private:
    std::optional<Time> m_lastShownAt;
};

} // namespace media
