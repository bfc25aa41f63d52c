/*
 * Checks what the viewer sees and hears once the stream view stands in a window. Clips sent by the
 * scripted media server pass through the real player, so pictures are read from the window's video
 * sink and sound from the bytes the test's speaker has collected. Decoding takes real time while
 * the application's clock is simulated, which is why pictures are waited for and not expected at
 * once. The later tests cover the spinner, the top bar, the wheel and the taps.
 */
#include "media/Player.h"
#include "tv/display/PictureFit.h"
#include "tv/display/StreamTest.h"
#include "tv/tvchannels/TVChannels.h"

#include <QGuiApplication>
#include <QVideoSink>
#include <QWheelEvent>

namespace {

class QXDisplayStreamViewTest : public StreamTest
{
protected:
    QVideoFrame frameOnScreen()
    {
        // Without a sink the frame is invalid, so the caller can go on waiting instead of failing.
        const auto *sink = window().window().findChild<QVideoSink *>();
        return sink ? sink->videoFrame() : QVideoFrame();
    }

    bool isBusy() { return window().find(u"bi"_s); }
    bool hasTopBar() { return window().find(u"topBar"_s); }

    void zoomByWheel(int notches)
    {
        const QPoint centre = window().rectOf(u"stream"_s).center().toPoint();
        // Control is held, and a notch counts as Qt's default step; a positive number turns the
        // wheel up.
        QWheelEvent event(centre, window().window().mapToGlobal(centre), {},
                          {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(&window().window(), &event);
    }

    bool hasHeardTheTone() const
    {
        // The sound is 16-bit samples, two bytes each. A level above 8000 of 32767 is far from
        // silence.
        const auto *samples = reinterpret_cast<const qint16 *>(sound.constData());
        return std::any_of(samples, samples + sound.size() / 2, [](qint16 sample) { return sample > 8000; });
    }
};

} // namespace

TEST_F(QXDisplayStreamViewTest, ShowsPicturesAndPlaysSoundAndIsBusyWhileThereAreNone)
{
    open(u"1"_s);
    EXPECT_TRUE(isBusy());
    watch(u"1"_s);
    EXPECT_TRUE(isBusy());

    sendMedia({.seconds = 2});
    ASSERT_TRUE(waitUntil([&] { return frameOnScreen().isValid(); }));
    EXPECT_FALSE(isBusy());
    EXPECT_EQ(frameOnScreen().pixelFormat(), QVideoFrameFormat::Format_YUV420P);
    EXPECT_EQ(window().rectOf(u"picture"_s).center(), window().rectOf(u"stream"_s).center());

    // The clock moves only as fast as the decoders answer.
    const auto playOut = [&] {
        if (!box().player()->isDecoding())
            advance(20ms);
        return box().isBusy();
    };
    ASSERT_TRUE(waitUntil(playOut));
    EXPECT_TRUE(hasHeardTheTone());
    EXPECT_TRUE(isBusy());
    EXPECT_TRUE(frameOnScreen().isValid()) << "the last picture stays while the buffer refills";
}

TEST_F(QXDisplayStreamViewTest, NoSpinnerStandsOverARequestThatNoReplyCanAnswer)
{
    open(u"1"_s);
    EXPECT_TRUE(isBusy());
    // With the connection gone the reply can no longer come, so the spinner has to go without one.
    server().end();
    EXPECT_FALSE(isBusy()) << "the link was lost under the request";

    open(u"2"_s);
    EXPECT_EQ(requests(), 1) << "the request could not leave";
    EXPECT_FALSE(isBusy());

    // Once the link is back and the init has arrived, the channel opened in the meantime is asked
    // for without another tap.
    advance(5s);
    server().accept();
    sendInit();
    EXPECT_EQ(server().last(u"needPlayCamera"_s).arguments[0], "2");
    EXPECT_TRUE(isBusy());
    answer(false);
    EXPECT_FALSE(isBusy());
}

TEST_F(QXDisplayStreamViewTest, NothingOfTheFormerChannelShowsOnTheNext)
{
    window();
    watch(u"1"_s);
    sendMedia();
    ASSERT_TRUE(waitUntil([&] { return frameOnScreen().isValid(); }));

    watch(u"2"_s);
    // Gives late pictures of the first channel time to arrive before the check. The one open
    // speaker shows that the first channel's sound was closed.
    advance(1s);
    flushEvents();
    EXPECT_FALSE(frameOnScreen().isValid());
    EXPECT_TRUE(isBusy());
    EXPECT_EQ(openSpeakers, 1);
}

TEST_F(QXDisplayStreamViewTest, TheTopBarNamesTheShowOpensTheProgrammeAndHidesAtATapOnTheVideo)
{
    watch(u"1"_s);
    app().tvChannels().getChannel(u"1"_s)->setShowTitle(u"<b>Новости</b>"_s);
    // The title reaches the label with its tags unchanged.
    EXPECT_EQ(window().property(u"topBar"_s, "label"), u"<b>Новости</b>"_s);

    window().tap(u"stream"_s);
    EXPECT_FALSE(window().find(u"topBar"_s));
    // The tap before this one hid the bar; this one brings it back so that it can be tapped
    // itself.
    window().tap(u"stream"_s, Pointer::Touch);
    window().tap(u"topBar"_s);
    EXPECT_EQ(shown(), u"PopUpTVProgram"_s);
}

TEST_F(QXDisplayStreamViewTest, TheWheelZoomsBackToTheFirstFramingAndLeavesTheNextClickItsOwn)
{
    watch(u"1"_s);
    const PictureFit &fit = *box().fit();
    const double first = fit.scale();
    // Two notches up and two down must cancel out, so neither bound may be met on the way. The
    // tolerance covers rounding only.
    for (const int notches : {1, 1, -1, -1})
        zoomByWheel(notches);
    EXPECT_NEAR(fit.scale(), first, 1e-9);
    // Goes below the first scale, which shows that the first framing is not the lower bound.
    zoomByWheel(-1);
    EXPECT_LT(fit.scale(), first);

    // After the wheel no tap is swallowed, unlike after the pinch below.
    window().tap(u"stream"_s);
    EXPECT_FALSE(hasTopBar());

    // The finger that ends a pinch lifts with a tap of its own, which is not taken for one.
    Q_EMIT platform.device().zoomed(1.1);
    window().tap(u"stream"_s, Pointer::Touch);
    EXPECT_FALSE(hasTopBar());
    window().tap(u"stream"_s, Pointer::Touch);
    EXPECT_TRUE(hasTopBar());
}
