#pragma once

#include "rtmp/MediaMessage.h"
#include "rtmp/Status.h"

#include <QObject>

#include <chrono>

namespace rtmp {

/// A media stream played over a connection. It falls silent when that connection ends, and may safely outlive it.
/// A receiver may close, replay or destroy the stream from inside any of its signals.
class Stream : public QObject
{
    Q_OBJECT

public:
    static constexpr int liveOrRecorded = -2;
    static constexpr int liveOnly = -1;

    /// Replaces whatever was playing, of which nothing more arrives. `start` is one of the two constants, or an offset
    /// into a recording.
    virtual void play(const QString &name, int start) = 0;
    /// Tells the server how much the player buffers; it holds for later plays too.
    virtual void setBufferTime(std::chrono::milliseconds time) = 0;
    /// Stops playing, without a status. The stream can play again.
    virtual void close() = 0;

Q_SIGNALS:
    void statusReceived(const rtmp::Status &status);
    /// Aggregate messages arrive as the messages that they hold.
    void messageReceived(const rtmp::MediaMessage &message);
    /// The server marks where a run of media begins and ends. Timestamps may start anew with each run.
    void began();
    void ended();
};

} // namespace rtmp
