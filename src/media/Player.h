#pragma once

#include "media/Timeline.h"
#include "platform/Clock.h"

#include <QObject>
#include <QSize>

#include <memory>

class QVideoFrame;

namespace rtmp {
struct MediaMessage;
}

namespace media {

class AudioOutput;
class AudioTrack;
class FlvReader;
class VideoTrack;

/// Plays one live stream: buffers its audio and video messages, has them decoded, and gives out pictures in step with
/// the sound that is heard, or with the clock when none is. Destroying it silences it and frees its decoders; that must
/// not be done from one of its own signals.
class Player : public QObject
{
    Q_OBJECT

public:
    /// The least that is gathered before playing, whatever the buffer time: without it every late packet would be a
    /// stall. The first picture does not wait for it.
    static constexpr std::chrono::milliseconds leastBuffer{400};
    /// When the buffer holds this much more than it should, playback jumps ahead.
    static constexpr std::chrono::milliseconds mostExcess{2000};

    Player(Clock &clock, std::unique_ptr<AudioOutput> output, Time bufferTime);
    ~Player() override;

    /// How much to gather the next time the buffer runs empty. What plays, or is being gathered, is not held up.
    void setBufferTime(Time bufferTime);

    void push(const rtmp::MediaMessage &message);
    /// The stream has ended: what is left plays out, and the buffer is not reported empty afterwards. Should the stream
    /// go on after all, the buffer is reported full again.
    void flush();

    /// Playback stands until enough has been gathered.
    bool isStarved() const { return m_awaited.has_value(); }
    /// Packets are with a decoder, and their output is on its way through the event loop.
    bool isDecoding() const;

Q_SIGNALS:
    void pictureDue(const QVideoFrame &frame, QSize displaySize);
    void starvedChanged();
    void bufferFull();
    void bufferEmpty();

private:
    void step();
    bool isRunning(Time now) const;
    void movePlayhead(Time now);
    void dropExcess();
    void checkBuffer();
    void setAlarm(Time now);

    Clock &m_clock;
    TimerHandle m_alarm;
    std::unique_ptr<FlvReader> m_reader;
    std::unique_ptr<VideoTrack> m_video;
    std::unique_ptr<AudioTrack> m_audio;
    Timeline m_timeline;

    Time m_bufferTime;
    /// How much must be in the buffer for the playhead to move again; none while it moves.
    std::optional<Time> m_awaited;
    Time m_playhead{};
    Time m_lastStepAt{};
    Time m_haltedUntil{};
    bool m_flushing = false;
    bool m_reportedFull = false;
};

} // namespace media
