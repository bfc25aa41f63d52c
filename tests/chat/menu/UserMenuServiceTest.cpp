/*
 * Runs menu actions and nick purchases against a service whose answers the tests do not script. A
 * test signs in, acts through the window or the menu, and calls settle() before it checks the
 * result. Peers that have joined the same service show what other clients receive. Coins and
 * prices are read before the action, since the checks compare against them.
 */
#include "app_support/Menu.h"
#include "app_support/ServiceTest.h"
#include "chat/composer/PopUpSendMessage.h"
#include "chat/nick/QXPopUpChangeNick.h"

namespace {

using UserMenuServiceTest = ServiceTest;

TEST_F(UserMenuServiceTest, ABoughtNickReachesEverybodyAndTheNextPriceIsTheServers)
{
    signInAs(u"member"_s);
    Peer &other = join(u"vip"_s);
    const int coins = me().money();
    const int price = me().changeNickPrice();

    PopUpSendMessage::buyNick(u"Neo"_s);
    settle();
    EXPECT_EQ(me().nick(), "Neo");
    EXPECT_EQ(me().money(), coins - price);
    // The next price is double the one just paid.
    EXPECT_EQ(me().changeNickPrice(), 2 * price);
    EXPECT_EQ(other.takeLast("onChangeNick")[1], "Neo");

    // A nick that another account holds is refused, and neither the nick nor the coins change.
    PopUpSendMessage::buyNick(account(u"vip"_s).nick);
    settle();
    EXPECT_EQ(shown(), notice("this_nickname_already_in_use"_key));
    EXPECT_EQ(me().nick(), "Neo");
    EXPECT_EQ(me().money(), coins - price);
}

TEST_F(UserMenuServiceTest, ASheriffRenamesAUserOfTheListForThePriceOnTheButton)
{
    signInAs(u"sheriff"_s);
    watch();
    const int coins = me().money();

    window().tap(account(u"marina"_s).nick, Pointer::Touch);
    settle();
    window().tap(notice("change_your_nickname"_key), Pointer::Touch);
    window().type(u"Trinity"_s);
    // The price is taken from the button before the tap, because the popup is gone once the rename
    // succeeds.
    const int price = window().property(u"changeNickBut"_s, "price").toInt();
    window().tap(u"changeNickBut"_s);
    settle();

    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(window().shows(u"Trinity"_s));
    EXPECT_EQ(me().money(), coins - price);
}

TEST_F(UserMenuServiceTest, ASheriffAppointsAndDismissesModeratorsButNoSheriffs)
{
    signInAs(u"sheriff"_s);
    Peer &member = join(u"member"_s);
    // A plain member who calls the procedure directly gets 100, so the refusal does not depend on
    // the rows that the menu offers.
    EXPECT_EQ(member.call("addModer", account(u"member"_s).id, Moder::perm), 100);

    chooseInMenu(seededUser(u"member"_s), "make_a_moderator"_key);
    settle();
    EXPECT_EQ(member.takeLast("onAddModer")[1], Moder::perm);

    // A sheriff may appoint a moderator but not another sheriff: the direct call returns 102.
    EXPECT_EQ(join(u"sheriff"_s).call("addModer", account(u"member"_s).id, Moder::sherif), 102);
    chooseInMenu(seededUser(u"moderator"_s), "remove_moderator"_key);
    settle();
    // The member is not the one dismissed; the event reaches this peer as a bystander and names
    // the moderator.
    EXPECT_EQ(member.takeLast("onRemoveModer")[0]["id"], account(u"moderator"_s).id);
    EXPECT_EQ(shown(), "");

    chooseInMenu(seededUser(u"sheriff"_s), "remove_the_sheriff"_key);
    settle();
    EXPECT_EQ(shown(), notice("only_admin_can_set_the_sheriff"_key));
}

TEST_F(UserMenuServiceTest, ThePreviewLeadsToTheChannelThatTheUserWatches)
{
    signInAs(u"member"_s);
    watch(u"2"_s);
    app().showSystemPopUp(u"news"_s);
    window().hover(QPoint(180, 300));
    app().menuShower().show(seededUser(u"olga"_s).get());
    // The preview needs the user's channel, which comes with the reply, so it is absent until
    // settle().
    EXPECT_FALSE(window().find(u"cameraPrev"_s));
    settle();

    window().tap(u"cameraPrev"_s);
    // The tap switches from channel 2 to channel 1, where the user is, and closes both the popup
    // and the menu.
    EXPECT_EQ(config().transKey(), "1");
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(app().menuShower().currentMenu());
}

} // namespace
