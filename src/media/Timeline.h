#pragma once

#include "media/Time.h"

#include <QtGlobal>

#include <optional>

namespace media {

enum class Medium { Audio, Video };

/// Lays the 32-bit timestamps of a stream, which wrap, jump and restart, on one continuous line that starts at zero.
/// Picture and sound keep their distance from each other across a jump.
class Timeline
{
public:
    Time place(Medium medium, quint32 timestamp);

    /// The latest time placed.
    Time newest() const { return m_newest; }
    /// Up to where both media have arrived, leaving out one that the stream lacks or has stopped sending.
    Time complete() const;

private:
    struct Mark {
        quint32 timestamp;
        Time time;
    };

    std::optional<Mark> m_audio;
    std::optional<Mark> m_video;
    Time m_newest{};
};

} // namespace media
