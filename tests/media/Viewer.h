#pragma once

#include "media/AudioOutput.h"
#include "media/Player.h"
#include "platform/ManualClock.h"
#include "support/TestClip.h"
#include "support/Testing.h"

#include <QVideoFrame>

using Messages = std::vector<rtmp::MediaMessage>;
using Millis = std::chrono::milliseconds;

/// The sound device of a `Viewer`.
struct Speaker {
    bool isPresent = true;
    /// How fast it plays against the clock; no real device is exact.
    double speed = 1;
    /// How long sound takes from its buffer to the ear.
    Millis latency = 0ms;
};

/// Someone in front of a player on a manual clock, who notes what is seen and heard, and when.
class Viewer
{
public:
    struct Seen {
        Millis at;
        int number;
        QSize size;
        QVideoFrameFormat::PixelFormat layout;
    };

    explicit Viewer(Millis bufferTime = 0ms, Speaker speaker = {});

    /// Delivers each message when its timestamp says, starting now, after which `distort` may still change it.
    void broadcast(const Messages &messages, const std::function<void(rtmp::MediaMessage &)> &distort = {});
    void deliverAtOnce(const Messages &messages);
    void wait(Millis duration);

    /// The longest time between two pictures, from the given moment on.
    Millis longestFreeze(Millis from = 0ms) const;
    /// How far apart, at worst, a tone's start was heard and the picture of that moment was seen.
    Millis worstSync(Millis from = 0ms) const;

    ManualClock clock;
    Speaker speaker;
    std::vector<Seen> seen;
    /// When each tone began to be heard.
    std::vector<Millis> tones;
    std::vector<qint16> leftChannel;
    bool isOutputOpen = true;
    /// "full" and "empty", in order.
    QStringList statuses;
    std::unique_ptr<media::Player> player;

private:
    class Output;

    void settle() const;
};
