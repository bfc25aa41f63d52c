/*
 * Drives the app against a scripted server and checks when watching asks for a stream or stops it,
 * and how picture, chat and buttons share the window. Stream requests are counted from the start
 * of a test, so an expected count includes the earlier ones. The geometry is checked twice, as
 * plain arithmetic on the static height functions and on the rectangles of a resized window.
 */
#include "tv/QXLayout.h"

#include "app_support/AppTest.h"
#include "platform/LocalStore.h"

namespace {

struct Layout : AppTest {
    int requests() const { return server().count("needPlayCamera"); }
};

TEST_F(Layout, SwitchingTheStateStartsAndStopsTheStream)
{
    EXPECT_EQ(requests(), 0);
    app().play(u"1"_s);
    // play() has already asked for the stream, so setting the state again must not ask a second
    // time.
    app().qxlayout().setState(QXLayout::Sosed);
    EXPECT_EQ(requests(), 1);

    app().play(u"2"_s);
    EXPECT_EQ(server().last("needPlayCamera").arguments, Value::list({"2", false}));

    // Counted afresh here, because only the stop that the grid button causes is of interest.
    const int stops = server().count("needStopCamera");
    window().tap("gridButton");
    EXPECT_EQ(server().count("needStopCamera"), stops + 1);
    EXPECT_EQ(requests(), 2);
}

TEST_F(Layout, SigningInAsksForTheStreamAgainAtTheRestoredQualityButNotFromBehindTheGrid)
{
    // Stored before signing in, so that the sign-in finds it; it comes back as the true in the
    // request's second argument.
    LocalStore(u"vq/s1"_s).setValue(u"q"_s, true);
    app().play(u"1"_s);
    signInAsVip();
    EXPECT_EQ(server().last("needPlayCamera").arguments, Value::list({"1", true}));

    // The grid keeps the watched id but not the stream. The two requests are those of play() and
    // of the first sign-in; the second sign-in adds none.
    app().showCamList();
    signInAsVip();
    EXPECT_EQ(config().transKey(), "1");
    EXPECT_EQ(requests(), 2);
}

// The counts add up step by step. The guest's answered request is repeated on a new link, which
// makes two; signing in asks a third time, and that request, still unanswered, is repeated as the
// fourth. Once it is answered, a member's new link asks for nothing more.
TEST_F(Layout, ANewLinkRepeatsAnUnansweredRequestAndAnyRequestOfAGuest)
{
    const auto reconnect = [this] {
        server().end();
        advance(5s);
        server().accept();
        sendInit();
    };
    const auto answer = [this] { server().reply("needPlayCamera", Value::record()); };
    reconnect();
    EXPECT_EQ(requests(), 0);

    app().play(u"1"_s);
    answer();
    reconnect();
    EXPECT_EQ(requests(), 2);

    signIn();
    reconnect();
    EXPECT_EQ(requests(), 4);

    answer();
    reconnect();
    EXPECT_EQ(requests(), 4);
}

TEST_F(Layout, TheChatAndItsComposerBelongToWatching)
{
    for (const bool isWatching : {false, true}) {
        for (const char *name : {"stream", "chat", "composerButton"})
            EXPECT_EQ(window().find(name) != nullptr, isWatching) << name;
        EXPECT_EQ(window().find("channelGrid") != nullptr, !isWatching);
        // Turns the grid into the watching view for the second pass.
        app().play(u"1"_s);
    }
    window().tap("composerButton");
    EXPECT_EQ(shown(), guestNotice());
}

TEST(LayoutHeights, StackedThePictureKeepsItsProportionsAndTheChatTakesTheRestButNoLessThanTwoFifths)
{
    // In a space 640 wide and 900 high, an unknown picture size counts as 16:9 and takes 360,
    // while 640x480 takes 480. The upright picture would need about 1137, so the chat falls back
    // to its minimum, two fifths of the last argument: 400 of 1000. A hidden chat keeps a strip of
    // 24.
    const struct {
        QSizeF picture;
        bool isHidden;
        int chatHeight;
    } cases[] = {
        {{}, false, 900 - 360},    {{1280, 720}, false, 900 - 360}, {{640, 480}, false, 900 - 480},
        {{720, 1280}, false, 400}, {{1280, 720}, true, 24},
    };
    for (const auto &each : cases)
        EXPECT_EQ(QXLayout::getChatHeightUnder(each.picture, {640, 900}, each.isHidden, 1000), each.chatHeight)
            << each.picture.width() << "x" << each.picture.height();
    // Two fifths of 999 are 399.6, so the fraction is dropped, not rounded.
    EXPECT_EQ(QXLayout::getChatHeight(false, 999), 399);
}

TEST_F(Layout, UprightThePictureMeetsTheChatAndAHiddenChatLeavesItTheRoom)
{
    app().play(u"1"_s);
    for (const QSize size : {QSize(360, 640), QSize(800, 1280)}) {
        window().resize(size);
        const QRectF picture = window().rectOf("stream");
        EXPECT_NEAR(picture.height(), picture.width() * 9 / 16, 1) << size.width();
        EXPECT_NEAR(window().rectOf("chat").top(), picture.bottom(), 3) << size.width();
    }

    // Measured in the larger window, the last size of the loop, as the height that hiding the chat
    // has to exceed.
    const QRectF picture = window().rectOf("stream");
    window().tap("hideChat");
    EXPECT_EQ(window().rectOf("chat").height(), 24);
    EXPECT_NEAR(window().rectOf("chat").top(), window().rectOf("stream").bottom(), 3);
    EXPECT_GT(window().rectOf("stream").height(), picture.height());
}

TEST_F(Layout, OnItsSideThePictureTakesTheWholeScreenAndTheRestFitsOverIt)
{
    app().play(u"1"_s);
    for (const QSize size : {QSize(640, 360), QSize(1280, 800)}) {
        window().resize(size);
        const QRectF picture = window().rectOf("stream");
        EXPECT_EQ(picture, window().rectOf("content"));
        // The operator unites the two rectangles, so both chat and buttons have to lie within the
        // picture.
        EXPECT_TRUE(picture.contains(window().rectOf("chat") | window().rectOf("buttons")));
        EXPECT_FALSE(window().rectOf("chat").intersects(window().rectOf("buttons")));
    }
}

TEST_F(Layout, TheTopBarOpensTheProgramme)
{
    app().play(u"1"_s);
    window().tap("topBar");
    EXPECT_EQ(shown(), "PopUpTVProgram");
}

TEST_F(Layout, TheExitButtonLooksAsLiveAsItIsAndEndsTheRunWithoutAWordToTheServer)
{
    app().play(u"1"_s);
    EXPECT_EQ(window().property("exitButton", "color"), window().property("composerButton", "color"));
    // The total of all calls is compared, so that a stop request on leaving would fail the test as
    // well.
    const auto calls = server().calls.size();
    window().tap("exitButton");
    EXPECT_TRUE(platform.device().hasExited);
    EXPECT_EQ(server().calls.size(), calls);
}

TEST_F(Layout, Gallery)
{
    app().play(u"1"_s);
    showInGallery(u"watching"_s);
}

} // namespace
