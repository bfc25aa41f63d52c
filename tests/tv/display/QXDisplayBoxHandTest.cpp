/*
 * Plays the media server to the box hand on a simulated clock and checks when it connects anew,
 * which start and buffer time it uses, and how long it waits before the channel is asked for
 * again. Status codes go in through the scripted connection or stream, and the effect is read from
 * the count of needPlayCamera calls. A channel has to be brought as far as the play request first,
 * since the helpers work on the last stream of the media connection.
 */
#include "tv/display/StreamStatus.h"
#include "tv/display/StreamTest.h"
#include "tv/tvchannels/TVChannels.h"

namespace {

class QXDisplayBoxHandTest : public StreamTest
{
protected:
    void report(const QString &code)
    {
        // A NetConnection code ends the whole connection; other codes concern the current stream
        // alone.
        if (code.startsWith(u"NetConnection"))
            mediaServer().end(code);
        else
            stream().report(code);
    }

    void expectRequestAfter(std::chrono::milliseconds delay)
    {
        // Both sides of the delay are checked to the millisecond: for 10s there is no request at
        // 9.999 s and exactly one more at 10 s.
        const int before = requests();
        advance(delay - 1ms);
        EXPECT_EQ(requests(), before);
        advance(1ms);
        EXPECT_EQ(requests(), before + 1);
    }
};

} // namespace

TEST_F(QXDisplayBoxHandTest, ReconnectsOnlyWhenTheApplicationChanges)
{
    open(u"1"_s);
    // The part up to the last slash is the application to connect to. The name loses its doubled
    // query here, while the single ?x=1 further down is kept.
    answer("rtmp://media.test/live/one?sig=a?sig=b");
    mediaServer().accept();
    EXPECT_EQ(mediaServer().url(), u"rtmp://media.test/live"_s);
    EXPECT_EQ(stream().playing, u"one"_s);
    EXPECT_TRUE(mediaServer().sendList(u"invokeChangeBroadcasterName"_s, {}));

    box().play(u"rtmp://media.test/live/two?x=1"_s);
    EXPECT_EQ(stream().playing, u"two?x=1"_s);
    EXPECT_EQ(mediaServer().attempts.size(), 1);

    // Left while connecting, and opened again once connected.
    box().play(u"rtmp://other.test/a/b/three"_s);
    box().stop();
    mediaServer().accept();
    box().play(u"rtmp://other.test/a/b/four"_s);
    EXPECT_EQ(mediaServer().attempts.size(), 2);
    EXPECT_EQ(mediaServer().url(), u"rtmp://other.test/a/b"_s);
    EXPECT_EQ(stream().playing, u"four"_s);
}

TEST_F(QXDisplayBoxHandTest, BufferTimeAndStartFollowTheKindOfChannel)
{
    watch(u"1"_s);
    EXPECT_EQ(stream().start, -1);
    stream().report(StreamStatus::START);
    // START raises the buffer time from 0 to 3 seconds, but 300 ms late.
    advance(299ms);
    EXPECT_EQ(stream().bufferTime, 0s);
    advance(1ms);
    EXPECT_EQ(stream().bufferTime, 3s);
    sendMedia();
    EXPECT_EQ(box().streamStatus(), StreamStatus::BUFFER_FULL) << "the start does not wait for the raised buffer";

    app().tvChannels().getChannel(u"2"_s)->setWowza(true);
    watch(u"2"_s);
    EXPECT_EQ(stream().start, -2);
    EXPECT_EQ(stream().bufferTime, 3s);
    // One second of media does not fill a buffer of three, so no status is reported yet.
    sendMedia();
    EXPECT_EQ(box().streamStatus(), QString());
}

TEST_F(QXDisplayBoxHandTest, AsksAgainAfterEachStatusThatLeavesItWithoutAStream)
{
    const std::pair<QString, std::chrono::seconds> cases[] = {
        {rtmp::code::connectClosed, 10s},
        {rtmp::code::connectRejected, 10s},
        {rtmp::code::connectFailed, 8s},
        {StreamStatus::NOT_FOUND, 15s},
        {StreamStatus::STOP, 15s},
        {StreamStatus::PLAY_FAILED, 15s},
        {StreamStatus::START, 15s},
        {StreamStatus::FAILED, 30s},
        {rtmp::code::playPublishNotify, 10s},
        {rtmp::code::playInsufficientBandwidth, 5s},
    };
    for (const auto &[code, delay] : cases) {
        SCOPED_TRACE(code.toStdString());
        watch();
        report(code);
        expectRequestAfter(delay);
        leave();

        // The second round leaves while the wait is still running. A minute is twice the longest
        // delay in the table, so a timer that survived would show.
        watch();
        report(code);
        app().showCamList();
        leave();
        const int before = requests();
        advance(1min);
        EXPECT_EQ(requests(), before);
    }
}

TEST_F(QXDisplayBoxHandTest, DoesNotAskAgainWhileTheStreamPlaysBuffersOrHasJustStarted)
{
    watch();
    // Alone this code leads to a request after 5 s. The START behind it replaces that wait, and
    // the media that arrives then ends the waiting.
    stream().report(rtmp::code::playInsufficientBandwidth);
    stream().report(StreamStatus::START);
    advance(5s);
    sendMedia();
    EXPECT_EQ(box().streamStatus(), StreamStatus::BUFFER_FULL);
    advance(1min);
    EXPECT_EQ(box().streamStatus(), StreamStatus::BUFFER_EMPTY);
    EXPECT_EQ(requests(), 1);
}

TEST_F(QXDisplayBoxHandTest, ABufferThatRunsOutDoesNotHideTheLossOfTheStream)
{
    for (const auto &[code, delay] : {std::pair(rtmp::code::connectClosed, 10s), std::pair(StreamStatus::STOP, 15s)}) {
        watch();
        // The one second of media runs out well within the delay, which must still be counted from
        // the loss.
        sendMedia();
        report(code);
        expectRequestAfter(delay);
        leave();
    }
}

TEST_F(QXDisplayBoxHandTest, RequestsDoNotMultiplyWhileTheStreamIsAway)
{
    open(u"1"_s);
    for (int attempt = 0; attempt < 5; ++attempt) {
        answer("rtmp://media.test/live/gone");
        mediaServer().accept();
        report(StreamStatus::NOT_FOUND);
        // The two codes alone would ask after 15 s and 10 s. If the longer wait stayed pending,
        // its request would fall 5 s into the next round and break the count there.
        report(rtmp::code::connectClosed);
        expectRequestAfter(10s);
    }
}
