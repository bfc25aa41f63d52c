/*
 * Drives the presents, logs and reals popups as a seeded account and checks what the service makes
 * of it. The signed-in client acts through its popups, while peers joined as further sessions call
 * server methods directly and read the reply codes. Results are then compared on both sides: in
 * the client's own state and in the service's account records. Each settle() stands between an
 * action and the checks that depend on its outcome.
 */
#include "app_support/Menu.h"
#include "app_support/ServiceTest.h"
#include "chat/QXChat.h"
#include "economy/log/PagePrivs.h"
#include "economy/present/MyPresentsLayout.h"
#include "economy/real/PopUpBuyReal.h"
#include "economy/real/PopUpPayRequest.h"
#include "economy/real/PopUpRealsToMoney.h"
#include "profile/PopUpMeUserInfo.h"

namespace {

class EconomyServiceTest : public ServiceTest
{
protected:
    /// Whether the log on that tab of the current popup comes to hold the text.
    static bool logShows(const QString &tab, const QString &text)
    {
        current<PagedPopup>()->setSelected(tab);
        // Casting to a reference throws std::bad_cast if the tab holds another kind of page, so a
        // wrong tab name ends the test instead of looking like missing text.
        auto &page = dynamic_cast<LogPage &>(*current<PagedPopup>()->page());
        // simplified() turns tabs and runs of spaces into one space, so the expected text must be
        // written with single spaces.
        return waitUntil([&] { return page.flow()->plainLines().join(u' ').simplified().contains(text); });
    }
};

TEST_F(EconomyServiceTest, APresentIsPaidForAndSeenOnceByBothWhereverTheyAre)
{
    signInAs("member");
    watch();
    Peer &nearby = join("vip");
    Peer &elsewhere = join("vip");
    // Both peers are sessions of the one vip account, and only this one watches "2", so the
    // present has to reach the account in two places.
    elsewhere.watch("2");

    chooseInMenu(seededUser("vip"), "menu_present"_key);
    window().tap("present_exclusive_deer");
    settle();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(me().money(), 4800);
    EXPECT_TRUE(
        app().chat().currentRoom()->flow().plainLines().last().endsWith("дарит подарок участнику ВикторияVIP Олень"));
    for (Peer *recipient : {&nearby, &elsewhere}) {
        const ValueList lines = recipient->take("addMessage");
        // An ASSERT, because lines[0] is read next and an empty list would be indexed out of
        // range.
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0][1]["options"]["presentId"], "present_exclusive_deer");
    }
    EXPECT_EQ(nearby.call("getPresents")[0]["fromUser"]["id"], me().id());

    // The sender here is the recipient's own account, hence 7; the newcomer's 1 is the code which
    // the client answers with its no-coins notice.
    EXPECT_EQ(nearby.call("sendPresent", "present_exclusive_deer", account("vip").id, "1"), 7);
    EXPECT_EQ(join("newcomer").call("sendPresent", "present_exclusive_deer", me().id(), "1"), 1);
}

TEST_F(EconomyServiceTest, OnlyItsOwnerSellsAPresentAndOnlyOnce)
{
    signInAs("member");
    const auto profile = popuper().open<PopUpMeUserInfo>();
    profile->setSelected("presents");
    settle();
    const auto teddy = profile->presentsLayout()->tile()->at(0);
    EXPECT_EQ(join("vip").call("sellPresent", teddy->id()), 1);

    // Both calls go out before settle(), so the second comes before the first one's outcome is
    // awaited. The balance and the two remaining presents show a single sale.
    teddy->sell();
    teddy->sell();
    settle();
    EXPECT_EQ(me().money(), 5150);
    EXPECT_EQ(account("member").presents.size(), 2);
}

TEST_F(EconomyServiceTest, AMemberReadsTheOwnLogsAndClearsThePrivateOne)
{
    signInAs("member");
    const auto profile = popuper().open<PopUpMeUserInfo>();
    EXPECT_TRUE(logShows("logins", "198.51.100.4"));
    EXPECT_TRUE(logShows("privs", "Спасибо за рекомендацию!"));

    window().tap("clearLink");
    window().tap("sellBut");
    // Polled, as the emptied log reaches the page only with a new fetch after the server's
    // consent.
    EXPECT_TRUE(waitUntil([&] { return !profile->privs()->isFull(); }));
    EXPECT_EQ(me().money(), 4900);
}

TEST_F(EconomyServiceTest, AnAdministratorReadsAllFiveLogsOfAUser)
{
    signInAs("admin");
    chooseInMenu(seededUser("olga"), "menu_logs"_key);
    EXPECT_TRUE(logShows("money", "подарок для пользователя Андрей -300"));
    EXPECT_TRUE(logShows("reals", "перевод реалов от пользователя Тарас +5000 5000"));
    EXPECT_TRUE(logShows("realsOut", "Выплату подтвердил Администратор"));
    EXPECT_TRUE(logShows("logins", "вход как клон пользователя Марина"));

    chooseInMenu(seededUser("olga"), "menu_private_log"_key);
    EXPECT_TRUE(logShows("privs", "Андрей (127.0.0.1) пишет участнику Ольга"));
}

TEST_F(EconomyServiceTest, RealsAreConvertedClaimedAndGivenBack)
{
    signInAs("member");
    const auto hub = popuper().open<PopUpBuyReal>();
    popuper().open<PopUpRealsToMoney>()->convert("100");
    settle();
    EXPECT_EQ(me().money(), 5500);

    popuper().open<PopUpPayRequest>()->send("4100 1234");
    settle();
    ASSERT_TRUE(hub->pay());
    EXPECT_EQ(hub->pay()->reals(), 1'199'900);

    // A second session of the same account, so it meets the claim that the popup has just made.
    Peer &twin = join("member");
    EXPECT_EQ(twin.call("realsToMoney", 1), false);
    EXPECT_EQ(twin.call("realsToMoney", -1), false);
    EXPECT_EQ(twin.call("addPayRequest", "4100 1234"), 1);
    Peer &other = join("vip");
    EXPECT_EQ(other.call("addPayRequest", "4100 1234"), 2);
    EXPECT_EQ(other.call("cancelPayRequest", me().id()), 3);

    hub->cancelPayRequest();
    settle();
    EXPECT_FALSE(hub->pay());
    EXPECT_EQ(twin.call("cancelPayRequest", me().id()), 1);
    EXPECT_EQ(twin.call("addPayRequest", "no number"), 5);
    // The claim held 1'199'900 reals; the same sum on the account shows that cancelling returned
    // all of it.
    EXPECT_EQ(account("member").reals, 1'199'900);
}

} // namespace
