/*
 * Runs the real QML scenes and checks what they show, how they react to taps and how often they
 * draw. Tests change the app or the test server and then look items up by object name through
 * window(), or load a single component into a TestWindow of their own. Frame counts are taken over
 * real time, while the reconnection delays pass on the tests' own clock. The gallery test at the
 * end checks nothing by itself and only shows several screens.
 */
#include "app_support/AppTest.h"
#include "core/guest/PopUpStopToGuest.h"
#include "core/window/MainWindow.h"
#include "tv/tvchannels/TVChannels.h"
#include "ui/Assets.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QScreen>

namespace {

using WindowTest = AppTest;

/// What a window draws in about a second. A busy machine draws fewer frames, never more.
struct FrameCount {
    int drawn = 0;
    double seconds = 0;

    /// The first frame of the time comes on top of those that follow at that rate.
    double mostAt(double perSecond) const { return seconds * perSecond + 1; }
};

// Returns the time really spent along with the count, because the wait may overrun a second and
// the limit must grow with it.
FrameCount countFramesInASecond(QQuickWindow &window)
{
    std::atomic<int> drawn = 0;
    // A direct connection runs the counter in the thread that emits the signal, which may be the
    // render thread, so the counter is atomic.
    const QMetaObject::Connection counter = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&drawn] { ++drawn; }, Qt::DirectConnection);
    QElapsedTimer time;
    time.start();
    std::ignore = waitUntil([&] { return time.hasExpired(1000); });
    QObject::disconnect(counter);
    return {drawn, double(time.elapsed()) / 1000};
}

TEST_F(WindowTest, OpensWithTheStartUpPictureAndGoesOnToTheConnectionScreen)
{
    relaunch();
    const MainWindow mainWindow;
    QQuickWindow &quickWindow = *mainWindow.window();
    EXPECT_EQ(quickWindow.size(), QSize(480, 854));
    EXPECT_TRUE(quickWindow.findChild<QObject *>("splash"));

    WindowDriver driver(quickWindow);
    EXPECT_TRUE(waitUntil([&] { return driver.shows(u"Подключаюсь к серверу..."_s); }));

    server().accept();
    sendInit();
    // The connection screen has to be gone from the scene once init has arrived, not just covered
    // by the next one.
    EXPECT_FALSE(driver.find(u"connectLayout"_s));
    EXPECT_TRUE(driver.shows(u"Vorlano"_s));
}

TEST_F(WindowTest, TheStartUpPictureSuitsTheScreen)
{
    TestWindow scene;
    QQuickItem *splash = scene.load(u"DynamicSplashScreenImage {}"_s);
    // Tests both sides of the lower limit: 919 is still small and 920 already medium. From 1000
    // the large picture is used.
    for (const auto &[resolution, name] :
         {std::pair{919, "splash_small"}, {920, "splash_medium"}, {1000, "splash_large"}}) {
        splash->setProperty("resolution", resolution);
        EXPECT_EQ(splash->property("source").toUrl(), Assets::url(name));
    }
}

TEST_F(WindowTest, TheConnectionPictureIsNeverFurtherFromTheTopThanFromTheSides)
{
    app().setConnectState();
    window().resize({480, 854});
    QRectF picture = window().rectOf(u"connectPicture"_s);
    EXPECT_EQ(picture.center().x(), 240);
    // In a tall window the picture is centred across and its gap at the top equals the gap at the
    // sides. In the wide one below it sits in the middle both ways.
    EXPECT_EQ(picture.top(), picture.left());

    window().resize({1280, 800});
    picture = window().rectOf(u"connectPicture"_s);
    EXPECT_EQ(picture.center(), QPointF(640, 400));
}

TEST_F(WindowTest, DrawsNoMoreFramesThanItsScreenShows)
{
    // The software renderer's swap does not wait for the screen, so an animation that turns smoothly asks for frames as
    // fast as they can be drawn.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick; Rectangle { width: 40; height: 40; RotationAnimator on rotation "
                      "{ from: 0; to: 360; duration: 1000; loops: Animation.Infinite } }",
                      {});
    // The visual parent does not own the item, so this pointer deletes it. It is declared after
    // the engine and the component and is therefore destroyed before them.
    const std::unique_ptr<QQuickItem> turning(qobject_cast<QQuickItem *>(component.create()));
    turning->setParentItem(window().window().contentItem());

    const FrameCount frames = countFramesInASecond(window().window());
    // A window that draws nothing would meet the upper limit too, so at least one frame is
    // required.
    EXPECT_GT(frames.drawn, 0);
    EXPECT_LE(frames.drawn, frames.mostAt(window().window().screen()->refreshRate()));
}

TEST_F(WindowTest, TheConnectionScreensIndicatorStepsAndStopsOnceTheAttemptsAreUsedUp)
{
    relaunch();
    QQuickWindow &quickWindow = window().window();
    EXPECT_TRUE(window().find(u"connectSpinner"_s));
    const FrameCount connecting = countFramesInASecond(quickWindow);
    EXPECT_GT(connecting.drawn, 0);
    constexpr double indicatorSteps = 12; // a second
    // Over exactly one second this allows 12 + 1 = 13 frames, far fewer than a smooth animation
    // would draw.
    EXPECT_LE(connecting.drawn, connecting.mostAt(indicatorSteps));

    // Ends the connection thirteen times, with five seconds after each for the client to try
    // again, until it gives up.
    for (int attempt = 0; attempt <= 12; ++attempt) {
        server().end();
        advance(5s);
    }
    EXPECT_EQ(shown(), notice("try_to_refresh_page_or_visit_later"_key) + u"Соеденение закрыто"_s);
    EXPECT_TRUE(window().shows(u"Подключаюсь к серверу..."_s));
    EXPECT_FALSE(window().find(u"connectSpinner"_s));
    // With the indicator gone nothing on the screen moves, so an idle window must not draw at all.
    EXPECT_EQ(countFramesInASecond(quickWindow).drawn, 0);
}

TEST_F(WindowTest, TheActionBarFollowsTheChannelAndItsShow)
{
    const auto title = [this] { return window().property(u"actionBarTitle"_s, "text").toString(); };
    EXPECT_EQ(title(), u"Vorlano"_s);

    app().play(u"1"_s);
    EXPECT_EQ(title(), u"Первый"_s);
    // The upright window names the channel, the wide one the show that is on.
    window().resize({854, 480});
    EXPECT_EQ(title(), u"Новости"_s);
    app().tvChannels().getChannel(u"1"_s)->setShowTitle(u"<b>Погода</b>"_s);
    // The title comes from outside, and its tags must stay in the text as they are.
    EXPECT_EQ(title(), u"<b>Погода</b>"_s);

    app().play(u"2"_s);
    EXPECT_EQ(title(), u"Спорт"_s) << "a channel that names no show";
    // Playing a user's stream leaves the channel, so the bar returns to the application's name.
    app().needPlay(records::idOf(u"Борис"_s));
    EXPECT_EQ(title(), u"Vorlano"_s);
}

TEST_F(WindowTest, TheBackButtonClosesThePopupAndThenLeavesTheChannel)
{
    app().play(u"1"_s);
    window().tap(u"chatButton"_s);
    EXPECT_EQ(shown(), guestNotice());

    window().tap(u"backButton"_s);
    EXPECT_EQ(shown(), "");
    // The first press is used up by the popup, so the channel must still be selected.
    EXPECT_EQ(config().transKey(), u"1"_s);

    window().tap(u"backButton"_s);
    EXPECT_TRUE(config().transKey().isNull());
}

TEST_F(WindowTest, TheGuestPopupClosesAndStartsTheSignIn)
{
    accounts().requests.clear();
    app().showGuest();
    window().tap(u"signIn"_s);

    // The popup has to close by itself on the tap that starts the sign-in.
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(accounts().requests.size(), 1);
}

TEST_F(WindowTest, TheCoinsAskOnlyAGuestToSignIn)
{
    TestWindow scene;
    scene.load(u"Item { QXMoneyView { objectName: 'coins' } }"_s);
    scene.tap(u"coins"_s);
    EXPECT_EQ(shown(), guestNotice());

    popuper().hideAll();
    signIn({{"money", 250}});
    scene.tap(u"coins"_s);
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(scene.shows(u"250"_s));
}

TEST_F(WindowTest, TheFameLineFollowsItsUser)
{
    signIn();
    // The scene below gets a bare pointer, so this shared one must outlive it, which the order of
    // declaration ensures.
    const QXUserPtr boris = user(u"Борис"_s, {{"fame", 125}});
    TestWindow scene;
    QQuickItem *line = scene.load(u"QXFameLine {}"_s, {{u"user"_s, QVariant::fromValue(boris.get())}});
    // Fame 125 lies a quarter of the way through its level, which fits a level from 100 to 200.
    EXPECT_EQ(scene.property(u"activeLine"_s, "value"), 0.25);
    EXPECT_EQ(line->property("description"), notice("fame_tooltip2"_key));

    // The line must follow a change in the user it already shows, without the property being set
    // again.
    boris->setFame(5000);
    EXPECT_EQ(scene.property(u"activeLine"_s, "value"), 1);

    // The description differs for the signed-in user and for others, so it has to be worked out
    // anew when the user is swapped.
    line->setProperty("user", QVariant::fromValue<QXUser *>(&me()));
    EXPECT_EQ(line->property("description"), notice("fame_tooltip1"_key));
}

TEST_F(WindowTest, Gallery)
{
    showInGallery(u"guest"_s, [] { app().showGuest(); });
    showInGallery(u"connecting"_s, [] { app().setConnectState(); });
    showInGallery(u"updating"_s, [] { app().setErrorVersionState(); });
    gallery::view(u"splash"_s, u"DynamicSplashScreenImage {}"_s);
}

} // namespace
