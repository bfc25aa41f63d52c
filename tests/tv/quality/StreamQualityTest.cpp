/*
 * Checks the switch between low and high stream quality: when its button is offered, who may use
 * it, and where the choice is kept. The choice lives in the config for the running session and in
 * a local store for the next sign-in, and the tests compare the two. The VIP status is let run out
 * on the simulated clock to see which direction stays open.
 */
#include "app_support/AppTest.h"
#include "platform/LocalStore.h"
#include "tv/QXLayout.h"
#include "tv/tvchannels/TVChannels.h"

namespace {

struct Quality : AppTest {
    // Opens the store anew for each reading, so it sees what was written and not a value held in
    // memory.
    static QJsonValue stored() { return LocalStore(u"vq/s1"_s).value(u"q"_s); }
};

TEST_F(Quality, IsOfferedOnlyWhileAChannelWithBothIsWatched)
{
    EXPECT_FALSE(window().find("qualityButton"));
    app().play(u"1"_s);
    EXPECT_TRUE(window().find("qualityButton"));
    // The watched channel is imported again without its low quality, and the button has to go
    // while it is being watched.
    app().tvChannels().importFMS(Value::record({{"1", records::channel(u"Первый"_s, {{"lq", false}})}}));
    EXPECT_FALSE(window().find("qualityButton"));
    app().needPlay(u"unknown"_s);
    EXPECT_FALSE(window().find("qualityButton"));
}

TEST_F(Quality, AVipSwitchesBothWaysAndTheChoiceIsStored)
{
    signInAsVip();
    app().play(u"1"_s);
    // High comes first because the button's label names the change on offer, and the channel is
    // asked for again with the new quality.
    for (const bool isHigh : {true, false}) {
        window().tap(notice(isHigh ? "improve_quality"_key : "lower_quality"_key));
        EXPECT_EQ(server().last("needPlayCamera").arguments, Value::list({"1", isHigh}));
        EXPECT_EQ(stored(), isHigh);
    }

    app().showSelectView();
    app().qxlayout().toggleQuality();
    EXPECT_TRUE(config().streamQuality());
    EXPECT_EQ(stored(), false) << "nothing is stored while no channel is watched";
}

TEST_F(Quality, AFormerVipMaySwitchDownButIsOfferedTheStatusOnTheWayUp)
{
    signInAsVip({{"vipDuration", 1000}});
    app().play(u"1"_s);
    window().tap("qualityButton");
    // The status lasts 1000 ms, so it has ended before the second tap, which switches down.
    advance(2s);
    window().tap("qualityButton");
    EXPECT_FALSE(config().streamQuality());

    // Buying has to close this popup too, not just the offer on top of it.
    app().showSystemPopUp(u"beneath"_s);
    app().qxlayout().toggleQuality();
    ASSERT_EQ(shown(), "PopUpNoVIPNoQuality");
    window().tap("buy");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(server().last("buyVIP").arguments, Value::list({1}));
    server().reply("buyVIP", 2);
    EXPECT_TRUE(me().isVIP());
    // The purchase alone does not raise the quality.
    EXPECT_FALSE(config().streamQuality());
}

TEST_F(Quality, TheHighOneComesBackAtSignInForAVipOnly)
{
    // The stored choice counts both as true and as the number 1, but is applied only once the user
    // signs in as a VIP.
    for (const QJsonValue &high : {QJsonValue(true), QJsonValue(1)}) {
        LocalStore(u"vq/s1"_s).setValue(u"q"_s, high);
        signIn({{"vipTime", 0}, {"vipDuration", 0}});
        EXPECT_FALSE(config().streamQuality());
        signInAsVip();
        EXPECT_TRUE(config().streamQuality());
    }
    platform.storage().isReadable = false;
    signInAsVip();
    EXPECT_TRUE(config().streamQuality()) << "a store that cannot be opened changes nothing";
}

TEST_F(Quality, Gallery)
{
    app().play(u"1"_s);
    showInGallery(u"quality"_s, [] { app().qxlayout().toggleQuality(); });
}

} // namespace
