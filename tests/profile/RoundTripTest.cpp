/*
 * Drives the app's own window by taps and typing against a test service, then compares what the
 * window, the signed-in user and the service's accounts say afterwards. Tests sign in first, since
 * the taps need a window with a user in it. Other users take part as peers that call the service
 * directly, without a window. Coins are checked as differences from a balance read beforehand.
 */
#include "app_support/Menu.h"
#include "app_support/ServiceTest.h"
#include "chat/menu/UserPopups.h"
#include "profile/Prices.h"
#include "profile/info/PopUpShowAnonim.h"
#include "profile/info/PopUpUserAnonimInfo.h"

namespace {

class ProfileRoundTrip : public ServiceTest
{
protected:
    void tap(const QString &target)
    {
        // Settling after the tap lets its effects arrive, so the next tap or check meets the
        // finished state.
        window().tap(target);
        settle();
    }

    void send(const QString &text)
    {
        // The field is tapped first because typing goes to whatever holds the focus.
        tap("input");
        window().type(text);
        tap("sendBut");
    }
};

TEST_F(ProfileRoundTrip, AMemberBuysANickAndChangesSex)
{
    signInAs("member");
    tap("ownNick");
    tap("female");
    send("Андреа");

    EXPECT_EQ(shown(), notice("nickname_has_changed"_key));
    EXPECT_EQ(me().nick(), "Андреа");
    EXPECT_TRUE(account("member").isWoman);
}

TEST_F(ProfileRoundTrip, ALetterIsReceivedReadAnsweredAndDeleted)
{
    signInAs("moderator");
    Peer &other = join("sheriff");
    tap("ownNick");
    tap("mails");

    other.call("sendMail", me().id(), "Дежурство", "Подменишь вечером?");
    settle();
    EXPECT_EQ(me().mailCount(), 1);
    // The id is kept now, because the answer sent below adds a letter of its own to this account.
    const QString letterId = account("moderator").letters.last().id;
    tap("Дежурство");
    EXPECT_TRUE(window().property("body", "visibleText").toString().contains("Подменишь вечером?"));
    EXPECT_EQ(account("moderator").unreadLetters(), 0);

    const int coins = me().money();
    send("Да :)");
    EXPECT_EQ(shown(), "PopUpMeUserInfo");
    EXPECT_EQ(me().money(), coins - Prices::letter);
    // The peer receives the text with ":)" already turned into "*smile*", so the literal typed
    // text would not match.
    EXPECT_EQ(other.call("getMailBody", other.takeLast("onAddMail")[2]), "Да *smile*");

    tap("delete:" + letterId);
    // Only the received letter goes; the one left is the moderator's own answer.
    ASSERT_EQ(account("moderator").letters.size(), 1);
    EXPECT_TRUE(account("moderator").letters.first().isMine);
}

TEST_F(ProfileRoundTrip, LettersAndRevealsAreRefusedToThoseWhoMayNot)
{
    const QString to = account("member").id;
    Peer &poor = join("newcomer");

    // A refusal comes back as the call's result, and the number differs with the caller: 1 for the
    // newcomer, 2 for the bully.
    EXPECT_EQ(poor.call("sendMail", to, "Тема", "Текст"), 1);
    EXPECT_EQ(poor.call("showAnonim", account("mask").id), 1);
    EXPECT_EQ(poor.call("getMailBody", account("member").letters.first().id), Value::null());
    EXPECT_EQ(join("bully").call("sendMail", to, "Тема", "Текст"), 2);
    EXPECT_EQ(join("sheriff").call("saveUser", Value::record({{"id", to}, {"money", "1"}})), 1);
}

TEST_F(ProfileRoundTrip, AFriendIsAddedListedAndRemoved)
{
    signInAs("member");
    const QString row = "friend:" + account("taras").id;
    chooseInMenu(seededUser("taras"), "add_to_friends"_key);
    settle();
    // The order matters, as a later target appears only through the taps before it, ending with
    // the confirmation.
    for (const QString &target : {u"ownNick"_s, u"friends"_s, row, notice("remove_from_friends"_key), u"acceptBut"_s})
        tap(target);

    // The row is gone while "Ольга" still shows, which proves that the list is open and lost one
    // friend rather than being closed or emptied.
    EXPECT_FALSE(window().find(row));
    EXPECT_TRUE(window().find("Ольга"));
    EXPECT_FALSE(me().friends().has(account("taras").id));
}

TEST_F(ProfileRoundTrip, AnAnonymousUserIsRevealedForCoins)
{
    signInAs("member");
    const int coins = me().money();
    const QXUserPtr masked = seededUser("mask");
    ASSERT_TRUE(masked->isAnonim());
    showWithUser<PopUpShowAnonim>(masked);
    tap("revealBut");

    ASSERT_TRUE(current<PopUpUserAnonimInfo>());
    EXPECT_EQ(current<PopUpUserAnonimInfo>()->baseUser()->nick(), "Игорь");
    EXPECT_EQ(me().money(), coins - Prices::reveal);
}

TEST_F(ProfileRoundTrip, AnAdministratorEditsARecordAndListsIt)
{
    signInAs("admin");
    chooseInMenu(seededUser("igor"), "menu_edit_user"_key);
    settle();
    tap("field:money");
    // End moves the cursor behind the digits already there, so typing 7 after 350 gives the 3507
    // expected below.
    window().press(Qt::Key_End);
    window().type("7");
    tap("saveBut");
    EXPECT_EQ(shown(), "");

    chooseInMenu(seededUser("igor"), "information"_key);
    settle();
    const QString listing = window().property("infoTxt", "text").toString();
    EXPECT_THAT(listing.split('\n'), testing::IsSupersetOf({"money: 3507", "fame: 80", "email: igor@vorlano.test"}));
}

} // namespace
