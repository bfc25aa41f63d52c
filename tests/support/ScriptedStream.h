#pragma once

#include "rtmp/Stream.h"

/// A stream that only notes what it is asked to do. Tests emit its signals themselves.
class ScriptedStream final : public rtmp::Stream
{
public:
    void play(const QString &name, int from) override
    {
        playing = name;
        start = from;
    }
    void setBufferTime(std::chrono::milliseconds time) override { bufferTime = time; }
    void close() override { playing = QString(); }

    void report(const QString &code) { Q_EMIT statusReceived({code}); }

    /// None while nothing is played.
    QString playing;
    int start = 0;
    std::chrono::milliseconds bufferTime{0};
};
