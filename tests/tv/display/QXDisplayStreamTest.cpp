/*
 * Checks how the stream view asks the chat server for a channel and what it makes of the reply. A
 * reply may start playback, rename the show, or bring a popup, and it counts only while its
 * channel is still the one being watched. The last test feeds pinches from the device into the
 * picture's framing and follows the taps that come after them.
 */
#include "core/translator/QXTranslator.h"
#include "tv/display/StreamTest.h"
#include "tv/tvchannels/TVChannels.h"

#include <cmath>

using QXDisplayStreamTest = StreamTest;

namespace {

// The record form of a reply; the server may also send the bare address.
Value addressWithShow(const Value &url, const QString &title)
{
    return Value::record({{"url", url}, {"show", Value::record({{"title", title}})}});
}

} // namespace

TEST_F(QXDisplayStreamTest, AsksForTheChannelOnlyWhileVisibleAndSaysWhenItStops)
{
    config().setStreamQuality(true);
    // Emptied so that the indexes below count from the first call that watch causes: the stop goes
    // out before the request, which carries the channel and the quality.
    server().calls.clear();
    watch(u"2"_s);
    EXPECT_EQ(server().calls.at(0).name, u"needStopCamera"_s);
    EXPECT_EQ(server().calls.at(1).arguments, Value::list({"2", true}));

    leave();
    EXPECT_EQ(server().count(u"needStopCamera"_s), 2);
    EXPECT_EQ(stream().playing, QString());
    EXPECT_EQ(openSpeakers, 0);

    // A channel is set and the view told to connect while it is hidden, so the count stays at the
    // one request made by watch.
    config().setTransKey(u"1"_s);
    view().connect();
    EXPECT_EQ(requests(), 1);
}

TEST_F(QXDisplayStreamTest, ActsOnEachKindOfReply)
{
    const QString address = u"rtmp://media.test/live/a"_s;
    const QString unavailable = u"Телеканал временно недоступен, идут работы"_s;
    const QString former = u"Прежнее"_s;
    // A bare address leaves the show title alone, and a record sets it, or clears it when it has
    // no show. A record without a usable url plays nothing but brings no popup; that is kept for
    // null, false, 0 and the empty string.
    const struct {
        Value reply;
        QString plays;
        QString showTitle;
        QString popup;
    } cases[] = {
        {address, address, former, {}},
        {addressWithShow(address, u"Новости"_s), address, u"Новости"_s, {}},
        {Value::record({{"url", address}}), address, {}, {}},
        {addressWithShow({}, u"Новости"_s), {}, u"Новости"_s, {}},
        {addressWithShow(7, u"Новости"_s), {}, u"Новости"_s, {}},
        {Value::null(), {}, former, unavailable},
        {false, {}, former, unavailable},
        {0, {}, former, unavailable},
        {"", {}, former, unavailable},
    };
    TVChannel &channel = *app().tvChannels().getChannel(u"1"_s);
    open(u"1"_s);
    for (const auto &[reply, plays, showTitle, popup] : cases) {
        SCOPED_TRACE(reply.describe().toStdString());
        popuper().hideAll();
        // The title is put back and the popups are closed so that no row sees what the one before
        // it left.
        channel.setShowTitle(former);
        view().connect();
        answer(reply);
        EXPECT_EQ(box().url(), plays);
        EXPECT_EQ(channel.showTitle(), showTitle);
        EXPECT_EQ(shown(), popup);
        EXPECT_EQ(view().isAsking() || box().isBusy(), !plays.isEmpty());
    }

    open(u"unknown"_s);
    answer(address);
    EXPECT_EQ(box().url(), QString());
}

TEST_F(QXDisplayStreamTest, IgnoresAReplyThatHasBeenOvertaken)
{
    open(u"1"_s);
    // Kept so that it can be answered after the second request has gone out.
    auto &first = server().last(u"needPlayCamera"_s);
    open(u"2"_s);
    first.reply(addressWithShow("rtmp://media.test/live/ch1", u"Новости"_s));
    EXPECT_EQ(box().url(), QString());
    EXPECT_NE(app().tvChannels().getChannel(u"2"_s)->showTitle(), u"Новости"_s);

    leave();
    // In the table above false brings a popup; after leaving it must stay silent.
    answer(false);
    EXPECT_EQ(shown(), QString());
}

TEST_F(QXDisplayStreamTest, TheBanOfTheClientStopsPlayback)
{
    watch();
    ASSERT_EQ(openSpeakers, 1);
    server().send(u"banClient"_s);
    EXPECT_EQ(openSpeakers, 0);
    EXPECT_EQ(stream().playing, QString());
}

TEST_F(QXDisplayStreamTest, PinchZoomsWithinBoundsAndItsLastTapLeavesTheTopBar)
{
    PictureFit &fit = *box().fit();
    // A pinch before a channel is open must not count: the first framing is still 1.2 times the
    // fitted 400 by 200, which gives 480 by 240, centred at -40 and 80.
    Q_EMIT platform.device().zoomed(2);
    open(u"1"_s);
    fit.setBoxSize({400, 400});
    fit.setVideoSize({160, 80});
    EXPECT_EQ(fit.rect(), QRectF(-40, 80, 480, 240));

    // The scale goes from 1.2 to 1.5, so the fitted 200 by 400 becomes 300 by 600. The next two
    // pinches run into the bounds, 1.6 and 1.
    Q_EMIT platform.device().zoomed(std::exp(0.15));
    fit.setVideoSize({80, 160});
    EXPECT_EQ(fit.rect(), QRectF(50, -100, 300, 600));
    Q_EMIT platform.device().zoomed(1.5);
    EXPECT_EQ(fit.scale(), 1.6);
    Q_EMIT platform.device().zoomed(0.1);
    EXPECT_EQ(fit.scale(), 1);

    // The first tap after a pinch belongs to the lifting finger and is swallowed; the second one
    // hides the bar.
    view().tapVideo(true);
    EXPECT_TRUE(view().over());
    view().tapVideo(true);
    EXPECT_FALSE(view().over());
}
