#pragma once

#include "media/AudioDecoder.h"
#include "media/AudioOutput.h"
#include "media/Pipeline.h"

#include <optional>

namespace media {

/// The sound of a playback: keeps the output supplied, and tells which moment of the stream is being heard.
class AudioTrack : public Pipeline<AudioDecoder>
{
public:
    AudioTrack(std::unique_ptr<AudioOutput> device, std::function<void()> onDecoded);

    /// None while nothing is heard: no sound in the stream, no device, or a device that has stopped taking sound.
    std::optional<Time> heard(Time now);
    /// Hands the device the sound that follows what it has, or that is due at the playhead when it is silent.
    void supply(Time playhead);
    void silence();

private:
    std::unique_ptr<AudioOutput> m_device;
    bool m_flowing = false;
    /// The moment of the stream at which the written sound ends.
    Time m_writtenUntil{};
    /// What the device should still hold if it has played nothing since `m_lastProgressAt`.
    Time m_pending{};
    Time m_lastProgressAt{};
};

} // namespace media
