/*
 * Checks two bail popups against a scripted server: one frees Борис through "unban", the other
 * frees the user through "outBan". Prices follow the ban's seconds at one and a half coins each,
 * so a changed ban must reprice a popup that is already open. Борис starts with 600 seconds, while
 * the user has no ban until setMyBanTime() pushes one.
 */
#include "community/ModerationTest.h"
#include "community/ban/PopUpUnban.h"
#include "community/ban/QXPopupOutBan.h"

namespace {

class BailTest : public ModerationTest
{
protected:
    BailTest() { boris->setBanTime(600); }

    PopUpUnban &openBail() { return open<PopUpUnban>("menu_bail"_key); }
    void setMyBanTime(int seconds) { server().send("updateBanTime", seconds); }
};

TEST_F(BailTest, TheBailFollowsTheRefreshedBanAndIsHalvedForAModeratorButNotTheirOwn)
{
    openBail();
    EXPECT_EQ(priceOn("buy"), "900");
    // The reply replaces 600 seconds with 3: 3 × 1.5 = 4.5 shows as 5, and a moderator pays 2. The
    // own bail for 3 seconds stays at 5 despite the rank.
    server().reply("getChatUser", records::user("Борис", {{"banTime", 3}}));
    EXPECT_EQ(priceOn("buy"), "5");
    makeModerator(myId, Moder::temp);
    EXPECT_EQ(priceOn("buy"), "2");

    setMyBanTime(3);
    EXPECT_EQ(popuper().open<QXPopupOutBan>()->money(), 5);
}

TEST_F(BailTest, ARefusalCoversThePopupAndASuccessClosesItWithALine)
{
    openRoom("-1");
    expectOutcomes("unban", [this] { openBail().buy(); },
                   {{1, notice("member_is_free_already"_key)},
                    {2, noCoinsNotice()},
                    {3, notice("it_is_unable_to_deposit_a_pledge_for_yourself"_key)},
                    {8, guestNotice()},
                    {9, guestNotice()}});
    EXPECT_TRUE(shownLines().isEmpty());

    // Hiding the last notice uncovers the bail popup, so its button can be tapped without
    // reopening it.
    popuper().hide();
    window().tap("buy");
    EXPECT_EQ(server().last("unban").arguments, Value::list({boris->id()}));
    server().reply("unban", 0);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(shownLines(), QStringList{"Вы внесли залог: Борис выходит на свободу"});
}

TEST_F(BailTest, ALateSuccessClosesNoOtherPopup)
{
    openBail().buy();
    popuper().hide();
    // Stands where the bail was while the reply is pending; a success that closed whatever is on
    // top would take this one.
    app().showSystemPopUp("other");
    flushEvents();
    server().reply("unban", 0);
    EXPECT_EQ(shown(), "other");
}

TEST_F(BailTest, TheOwnBailFollowsTheBanAndClosesWithIt)
{
    popuper().open<QXPopupOutBan>();
    EXPECT_EQ(shown(), "");

    setMyBanTime(100);
    popuper().open<QXPopupOutBan>();
    EXPECT_EQ(window().property("money", "value"), "150");
    setMyBanTime(40);
    EXPECT_EQ(window().property("money", "value"), "60");
    setMyBanTime(0);
    EXPECT_EQ(shown(), "");
}

TEST_F(BailTest, ACoveredOwnBailClosesOnlyWhenItComesBack)
{
    setMyBanTime(100);
    app().showSystemPopUp("below");
    popuper().open<QXPopupOutBan>();
    app().showSystemPopUp("above");
    // The covered bail stays in place when the ban ends. Closing "above" uncovers it, and it gives
    // way to "below" at once.
    setMyBanTime(0);
    EXPECT_EQ(shown(), "above");
    window().tap("exitBut");
    EXPECT_EQ(shown(), "below");
    EXPECT_TRUE(window().shows("below"));
}

TEST_F(BailTest, TheOwnBailClosesAtOnceAndReportsALackOfCoins)
{
    setMyBanTime(100);
    expectOutcomes("outBan", [] { popuper().open<QXPopupOutBan>()->buy(); }, {{true, ""}, {false, noCoinsNotice()}});
}

TEST_F(BailTest, Gallery)
{
    showInGallery("bail", [this] { openBail(); });
    // Without a ban the own bail would close immediately and leave nothing to show.
    setMyBanTime(900);
    showInGallery("bail-own", [] { popuper().open<QXPopupOutBan>(); });
}

} // namespace
