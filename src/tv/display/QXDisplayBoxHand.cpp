/*
 * Plays one stream address at a time: a connection carries a stream, its messages feed a player,
 * and the player's frames reach the video sink. `play` starts the stream at once on a live
 * connection to the same application; otherwise it connects, and `onStatus` starts the stream on
 * success. A null url marks the stopped state. Status codes and the player's buffer events also go
 * to `m_replays`, through which `replayNeeded` is emitted.
 */
#include "tv/display/QXDisplayBoxHand.h"

#include "core/QX.h"
#include "core/QXConfig.h"
#include "media/DeviceAudioOutput.h"
#include "media/Player.h"
#include "platform/Platform.h"
#include "rtmp/Connection.h"
#include "rtmp/Stream.h"
#include "tv/display/StreamAddress.h"
#include "tv/display/StreamStatus.h"
#include "tv/tvchannels/TVChannels.h"

#include <QVideoSink>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// Most channels start with no buffer, for a quick first picture, and get the full one this much later.
constexpr auto bufferRaiseDelay = 300ms;
constexpr auto fullBufferTime = 3s;

bool endsTheConnection(const QString &code)
{
    return code == rtmp::code::connectClosed || code == rtmp::code::connectFailed
           || code == rtmp::code::connectRejected;
}

bool endsTheStream(const QString &code)
{
    return code == StreamStatus::STOP || code == StreamStatus::FAILED || code == StreamStatus::PLAY_FAILED
           || code == StreamStatus::NOT_FOUND;
}

} // namespace

QXDisplayBoxHand::QXDisplayBoxHand()
    : m_makeAudioOutput([] { return std::make_unique<media::DeviceAudioOutput>(); })
    , m_replays([this] { Q_EMIT replayNeeded(); })
{
}

QXDisplayBoxHand::~QXDisplayBoxHand() = default;

void QXDisplayBoxHand::play(const QString &address)
{
    stop();
    m_replays.begin();
    setUrl(address);
    setIsBusy(true);

    if (!m_connection)
        makeConnection();
    const StreamAddress parts = StreamAddress::parse(address);
    if (m_connection->isConnected() && m_connection->url() == parts.application) {
        streamPlay(parts.name);
    } else {
        // The old stream was created for the previous application, so it is dropped here and
        // `streamPlay` makes a new one once the connection succeeds.
        m_stream.reset();
        m_connection->connectTo(parts.application, {});
    }
}

void QXDisplayBoxHand::stop()
{
    // Already stopped. This also lets `play` and `reset` call `stop` without checking first.
    if (url().isNull())
        return;
    m_replays.end();
    // Destroying the player also ends its signal connections, so messages that still arrive while
    // the stream closes have no player to reach.
    m_player.reset();
    if (m_stream)
        m_stream->close();
    // The empty size matters as much as the empty frame: it is how the next player's first picture
    // is recognised.
    show({}, {});
    setIsBusy(false);
    setUrl({});
}

void QXDisplayBoxHand::reset()
{
    stop();
    // The stream goes before the connection that created it.
    m_stream.reset();
    m_connection.reset();
}

void QXDisplayBoxHand::attachVideo(QObject *sink)
{
    // An object that is not a video sink gives null, and `show` then updates only the fit.
    m_video = qobject_cast<QVideoSink *>(sink);
}

void QXDisplayBoxHand::makeConnection()
{
    m_connection = QX::app().makeConnection();
    // The one call from the server that gets an empty value in reply; for other names the handler
    // returns nothing.
    m_connection->setCallHandler([](const QString &name, const Value &) {
        return name == "invokeChangeBroadcasterName"_L1 ? std::optional(Value()) : std::nullopt;
    });
    connect(m_connection.get(), &rtmp::Connection::statusReceived, this, &QXDisplayBoxHand::onStatus);
}

void QXDisplayBoxHand::makeStream()
{
    m_stream = m_connection->createStream();
    connect(m_stream.get(), &rtmp::Stream::statusReceived, this, &QXDisplayBoxHand::onStatus);
}

void QXDisplayBoxHand::makePlayer(Clock::Duration bufferTime)
{
    using media::Player;
    // The output comes from a factory because each player takes ownership of a new one.
    m_player = std::make_unique<Player>(Platform::current().clock(), m_makeAudioOutput(), bufferTime);
    Player *player = m_player.get();

    connect(m_stream.get(), &rtmp::Stream::messageReceived, player, &Player::push);
    connect(player, &Player::bufferFull, this, [this] { m_replays.note(StreamStatus::BUFFER_FULL); });
    connect(player, &Player::bufferEmpty, this, [this] { m_replays.note(StreamStatus::BUFFER_EMPTY); });
    // Having data again does not end the busy state until a first picture has set the video size.
    connect(player, &Player::starvedChanged, this,
            [this] { setIsBusy(m_player->isStarved() || m_fit.videoSize().isEmpty()); });
    // The size must be tested before `show` sets it, or the first picture would go unnoticed and
    // the busy state would stay.
    connect(player, &Player::pictureDue, this, [this](const QVideoFrame &frame, QSize size) {
        if (m_fit.videoSize().isEmpty())
            setIsBusy(false);
        show(frame, size);
    });
}

void QXDisplayBoxHand::streamPlay(const QString &name)
{
    if (name.isEmpty())
        return;
    if (!m_stream)
        makeStream();

    const QX &app = QX::app();
    const bool isWowza = app.tvChannels().isWowza(app.config().transKey());
    const Clock::Duration bufferTime = isWowza ? fullBufferTime : 0s;
    // The player is connected to the stream before `play` is sent, so that it gets the messages
    // from the first one on.
    makePlayer(bufferTime);
    m_stream->setBufferTime(bufferTime);
    m_stream->play(name, isWowza ? rtmp::Stream::liveOrRecorded : rtmp::Stream::liveOnly);
}

void QXDisplayBoxHand::onStatus(const rtmp::Status &status)
{
    m_replays.note(status.code);

    // A success that arrives after `stop` finds a null url and starts nothing.
    if (status.code == rtmp::code::connectSuccess && !url().isNull()) {
        m_replays.begin();
        streamPlay(StreamAddress::parse(url()).name);
    } else if (status.code == StreamStatus::START) {
        // For a channel that began at 0 s, this raises the buffer to 3 s, 300 ms after the start;
        // a Wowza channel has the full time already.
        m_bufferRaise = Platform::current().clock().after(bufferRaiseDelay, [this] { raiseBufferTime(); });
    } else if (m_player && (endsTheStream(status.code) || endsTheConnection(status.code))) {
        // Otherwise the buffer would soon report itself empty, which counts as playing, and hide this status.
        m_player->flush();
    }
}

void QXDisplayBoxHand::raiseBufferTime()
{
    // The timer may fire after the stream or the player has gone: `stop` drops only the player,
    // `reset` both. Hence the separate checks.
    if (m_stream)
        m_stream->setBufferTime(fullBufferTime);
    if (m_player)
        m_player->setBufferTime(fullBufferTime);
}

void QXDisplayBoxHand::show(const QVideoFrame &frame, QSize size)
{
    m_fit.setVideoSize(size);
    if (m_video)
        m_video->setVideoFrame(frame);
}

#include "moc_QXDisplayBoxHand.cpp"
