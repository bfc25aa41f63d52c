/*
 * Follows where the user ends up as channels, popups, keys and trips to the background succeed one
 * another. Key presses and activation signals come from a fake device, and the clock is advanced
 * by hand because the length of an absence decides its outcome. Most checks compare the watched
 * channel and the visible popup, and some the recorded steps.
 */
#include "app_support/AppTest.h"
#include "core/NavHistory.h"

namespace {

class NavigationTest : public AppTest
{
protected:
    void press(Device::Key key) { Q_EMIT platform.device().keyPressed(key); }
    void goToBackground() { Q_EMIT platform.device().deactivated(); }
    void comeBack() { Q_EMIT platform.device().activated(); }

    // Null when no channel is watched, which is how the tests recognise the grid.
    static QString watched() { return config().transKey(); }
    static QStringList steps() { return app().navHistory().steps(); }
};

TEST_F(NavigationTest, AChannelAboveLevelOneIsForVipsAndStaff)
{
    const struct {
        const char *who;
        std::function<void()> become;
        bool isAdmitted;
    } users[] = {
        {"guest", [] {}, false},
        {"famous member",
         [this] {
             signIn({{"fame", 5000}});
         },
         false},
        {"VIP", [this] { signInAsVip(); }, true},
        {"administrator", [this] { signInAsAdmin(); }, true},
        {"moderator", [this] { signInAsModerator(Moder::temp); }, true},
    };
    for (const auto &candidate : users) {
        SCOPED_TRACE(candidate.who);
        restart();
        candidate.become();
        // Channel 1 is open to all five users, so a refusal of channel 3 leaves them on it and can
        // be told from an admission.
        app().play(u"1"_s);
        app().play(u"3"_s);

        EXPECT_EQ(watched(), candidate.isAdmitted ? "3" : "1");
        EXPECT_EQ(steps().last(), watched());
        // Only the guest gets the guest notice; the famous member is refused too, but without it.
        EXPECT_EQ(shown() == guestNotice(), me().isGuest());
    }
}

TEST_F(NavigationTest, AnIdThatIsNoChannelIsLeftToTheServerToRefuse)
{
    app().play(records::idOf("Борис"));
    EXPECT_EQ(watched(), records::idOf("Борис"));
    EXPECT_EQ(shown(), "");

    signIn();
    app().play(records::idOf("Анна"));
    EXPECT_EQ(watched(), records::idOf("Анна"));
}

TEST_F(NavigationTest, BackClosesPopupsThenRetracesTheStepsAndNeverExits)
{
    app().play(u"1"_s);
    app().showSelectView();
    app().play(u"2"_s);
    app().showGuest();
    app().showNoMoney();

    QStringList places;
    for (int i = 0; i < 7; ++i) {
        press(Device::Key::Back);
        places.append(shown() + watched());
    }
    // The first press uncovers the guest notice over channel 2 and the second closes it. The next
    // three go back through the grid, channel 1 and the starting grid, where the last two presses
    // change nothing.
    EXPECT_EQ(places, QStringList({guestNotice() + u'2', "2", "", "1", "", "", ""}));
    EXPECT_FALSE(platform.device().hasExited);
}

TEST_F(NavigationTest, HomeDropsEveryPopupAndShowsTheGrid)
{
    app().play(u"1"_s);
    app().showGuest();
    app().showNoMoney();
    press(Device::Key::Home);

    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(watched().isNull());
}

TEST_F(NavigationTest, TheHistoryKeepsTheLatestHundredSteps)
{
    for (int step = 1; step <= 100; ++step)
        app().needPlay(QString::number(step));
    // The history starts with the grid's own step, so a hundred channels make 101 steps and the
    // oldest, "select", is dropped.
    EXPECT_EQ(steps().size(), 100);
    EXPECT_EQ(steps().first(), "1");
}

TEST_F(NavigationTest, AShortTripToTheBackgroundOnlyLetsTheScreenSleep)
{
    app().play(u"1"_s);
    goToBackground();
    EXPECT_FALSE(platform.device().isKeptAwake);
    // One millisecond short of the two seconds after which the channel is left.
    advance(1999ms);
    comeBack();
    // Two minutes are well past the limit for exiting, so this also shows that coming back
    // cancelled the exit.
    advance(2min);

    EXPECT_TRUE(platform.device().isKeptAwake);
    EXPECT_EQ(steps(), QStringList({"select", "1"}));
    EXPECT_FALSE(platform.device().hasExited);
}

TEST_F(NavigationTest, ALongerTripLeavesTheChannelAndResumesItOnce)
{
    app().play(u"1"_s);
    goToBackground();
    advance(2s);
    EXPECT_TRUE(watched().isNull());
    comeBack();
    EXPECT_EQ(watched(), "1");

    // The channel was resumed once already, so a trip that starts from the grid must end on the
    // grid.
    app().showSelectView();
    goToBackground();
    comeBack();
    EXPECT_TRUE(watched().isNull());
}

TEST_F(NavigationTest, ResumingGoesThroughTheAdmissionAgain)
{
    signInAsVip({{"vipDuration", 5000}});
    app().play(u"3"_s);
    goToBackground();
    // The VIP term runs out during the absence, so channel 3 is refused on return instead of being
    // resumed.
    advance(10s);
    comeBack();
    EXPECT_TRUE(watched().isNull());
}

TEST_F(NavigationTest, TheApplicationExitsAfter62SecondsInTheBackground)
{
    goToBackground();
    // Together with the next step this places the exit at exactly 62 seconds: not at 61.999, but
    // one millisecond later.
    advance(61'999ms);
    EXPECT_FALSE(platform.device().hasExited);
    advance(1ms);
    EXPECT_TRUE(platform.device().hasExited);
}

TEST_F(NavigationTest, AnAddressThatNoBrowserTakesIsExplained)
{
    platform.device().hasBrowser = false;
    // A file address is refused without a word; only the web address below, which finds no
    // browser, brings up the notice.
    EXPECT_FALSE(platform.device().openAddress(QUrl("file:///bin/sh")));
    EXPECT_EQ(shown(), "");

    EXPECT_FALSE(platform.device().openAddress(QUrl("https://account.test/people/profile/")));
    EXPECT_EQ(shown(), notice("link_cannot_be_opened"_key));
}

} // namespace
