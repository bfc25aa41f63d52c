#pragma once

#include "platform/Clock.h"
#include "tv/display/PictureFit.h"
#include "tv/display/ReplayPolicy.h"

#include <QPointer>
#include <QVideoFrame>

class QVideoSink;

namespace media {
class AudioOutput;
class Player;
} // namespace media

namespace rtmp {
class Connection;
class Stream;
struct Status;
} // namespace rtmp

/// The video box: plays a stream address over a connection of its own, and says when the address must be asked for
/// again.
class QXDisplayBoxHand : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the stream view")
    Q_PROPERTY(PictureFit *fit READ fit CONSTANT)

    /// The address being played; none when stopped.
    OBSERVABLE(QString, url, setUrl)
    /// The first picture has not come yet, or the buffer has run empty.
    OBSERVABLE(bool, isBusy, setIsBusy)

public:
    using AudioOutputFactory = std::function<std::unique_ptr<media::AudioOutput>()>;

    QXDisplayBoxHand();
    ~QXDisplayBoxHand() override;

    void play(const QString &address);
    /// Leaves the connection open, so that another stream of the same server starts at once.
    void stop();
    /// Stops, and drops the connection too.
    void reset();

    QString streamStatus() const { return m_replays.streamStatus(); }
    /// None until a stream is played.
    const media::Player *player() const { return m_player.get(); }
    PictureFit *fit() { return &m_fit; }

    /// Pictures go to this QVideoSink for as long as it exists.
    Q_INVOKABLE void attachVideo(QObject *sink);
    /// Sound goes to the system's device unless this says otherwise.
    void setAudioOutputFactory(AudioOutputFactory factory) { m_makeAudioOutput = std::move(factory); }

Q_SIGNALS:
    void replayNeeded();

private:
    void makeConnection();
    void makeStream();
    void makePlayer(Clock::Duration bufferTime);
    void streamPlay(const QString &name);
    void onStatus(const rtmp::Status &status);
    void raiseBufferTime();
    void show(const QVideoFrame &frame, QSize size);

    AudioOutputFactory m_makeAudioOutput;
    std::unique_ptr<rtmp::Connection> m_connection;
    std::unique_ptr<rtmp::Stream> m_stream;
    std::unique_ptr<media::Player> m_player;
    QPointer<QVideoSink> m_video;
    PictureFit m_fit;
    ReplayPolicy m_replays;
    TimerHandle m_bufferRaise;
};
