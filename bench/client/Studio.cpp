/*
 * Sets up the stage for the figures: a local service, two looping live streams made with ffmpeg,
 * and a viewer that notes when keyframes arrive. The service has to start first, because the clips
 * are written to its folder and the streams go to its media server. The keyframe times are filled
 * in from the event loop, so they grow only while a caller waits through it.
 */
#include "Studio.h"

#include "e2e_support/Screen.h"
#include "service/video/MediaServer.h"
#include "support/Testing.h"

namespace {

constexpr int channelCount = 200;
constexpr QLatin1StringView mainStream("main");

service::Service::Options options()
{
    QString channels = u"[channels]\nid | ru | uk | level | rating | scene | logo\n"_s;
    // Numbering goes on after the built-in rows, so that there are 200 in all: with 12 built in,
    // 13 to 200 are added. One `arg` fills every %1 in the row.
    for (auto id = service::Seed::builtIn().rows(u"channels"_s).size() + 1; id <= channelCount; ++id)
        channels += u"%1 | Канал %1 | Канал %1 | 1 | 1 | city | TV %1\n"_s.arg(id);
    return {.hasVideo = true, .seedAdditions = channels};
}

} // namespace

Studio::Studio()
    : m_service(m_clock, options())
{
    EXPECT_EQ(m_service.start(), QString());
    const QString first = publish(mainStream, 25);
    const QString others = publish(u"quick"_s, 2);
    // The addresses are captured by copy, since the function is called long after the constructor
    // has returned.
    world().streamAddress = [=](const service::Channel &channel, bool) {
        return channel.id() == u"1" ? first : others;
    };
    watchKeyframes();
}

ServiceAddresses Studio::addresses() const
{
    return {m_service.chatAddress(), m_service.siteUrl(), m_service.folder()};
}

QString Studio::streamUrl() const
{
    return m_service.media()->url() + u'/' + mainStream;
}

Moment Studio::awaitKeyframe()
{
    // Counts arrivals, so a keyframe that came before the call doesn't end the wait.
    const std::size_t seen = m_keyframes.size();
    EXPECT_TRUE(waitUntil([&] { return m_keyframes.size() > seen; }));
    return lastKeyframe();
}

bool Studio::showsTestCard(const Screen &screen)
{
    // One column through the middle is enough, since it crosses the box of 300 rows. In a picture
    // scaled to 480 wide the box still has about 112, well over the 50 asked for. The tolerances
    // allow for colours shifted by video coding.
    const QImage column = screen.grab({screen.size().width() / 2, 0, 1, screen.size().height()});
    int violet = 0;
    for (int y = 0; y < column.height(); ++y) {
        const QColor colour = column.pixelColor(0, y);
        violet += std::abs(colour.red() - 160) < 40 && colour.green() < 50 && colour.blue() > 215;
    }
    return violet > 50;
}

QString Studio::publish(const QString &name, int picturesPerKeyframe)
{
    const QString clip = m_service.folder() + u'/' + name + u".flv"_s;
    // Without scene-cut keyframes the spacing stays even: 25 pictures make 1 s, 2 make 80 ms. The
    // clip's 100 pictures divide by both, so looping keeps the rhythm.
    const QString encoding = u"-v error -f lavfi -i testsrc2=s=1280x720:r=25,drawbox=490:210:300:300:0xa000ff:fill "
                             "-f lavfi -i sine -t 4 -c:v libx264 -preset veryfast -b:v 2500k -g %1 -sc_threshold 0 "
                             "-c:a aac -ac 2"_s.arg(picturesPerKeyframe);
    // Waits until the clip is complete, as the publisher below reads it over and over.
    EXPECT_EQ(Program(u"ffmpeg"_s, encoding.split(u' ') << clip).finish(), 0);

    QString url = m_service.media()->url() + u'/' + name;
    // Sends at the clip's own pace and copies the coded data, so that no encoder runs beside the
    // measurements.
    m_publishers.emplace_back(u"ffmpeg"_s, u"-v error -nostdin -re -stream_loop -1 -i"_s.split(u' ')
                                               << clip << u"-c copy -f flv"_s.split(u' ') << url);
    return url;
}

void Studio::watchKeyframes()
{
    m_connection.connectTo(m_service.media()->url(), {});
    ASSERT_TRUE(waitUntil([this] { return m_connection.isConnected(); }));
    m_stream = m_connection.createStream();
    // Connected before `play`, so that no message is missed. In FLV, 0x17 marks an H.264 keyframe
    // and the 1 after it coded pictures; the decoder's configuration has 0 there and isn't
    // counted.
    QObject::connect(m_stream.get(), &rtmp::Stream::messageReceived, [this](const rtmp::MediaMessage &message) {
        constexpr QByteArrayView codedKeyframe("\x17\x01");
        if (message.type == rtmp::MediaMessage::Type::Video && message.payload.startsWith(codedKeyframe))
            m_keyframes.push_back(now());
    });
    m_stream->play(mainStream, rtmp::Stream::liveOnly);
}
