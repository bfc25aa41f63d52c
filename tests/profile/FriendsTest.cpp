/*
 * Opens the user's own profile on its friends tab against a scripted server and checks the list as
 * replies and pushes come in. The profile is created with the fixture, so a getFriends request is
 * already waiting when a test body starts, and the rows appear once the test answers it. Later
 * pushes change the same provider that nicks() reads.
 */
#include "chat/menu/QXMenuShower.h"
#include "profile/ProfileTest.h"
#include "profile/friends/BoxFriends.h"

namespace {

class FriendsTest : public ProfileTest
{
protected:
    QStringList nicks() const
    {
        QStringList nicks;
        for (const QXUserPtr &user : profile->friends()->provider()->rows())
            nicks.append(user->nick());
        return nicks;
    }

    const std::shared_ptr<PopUpMeUserInfo> profile = openProfile("friends");
};

TEST_F(FriendsTest, ThoseOnlineComeFirstAndCapitalsBeforeSmallLetters)
{
    EXPECT_EQ(server().last("getFriends").arguments, Value::list({myId}));
    // The online pair goes before the offline Abel. Within the pair "Bert" beats "anna", because a
    // capital B has a lower character code than a small a.
    server().reply("getFriends", Value::record({{"1", records::user("anna")},
                                                {"2", records::user("Abel", {{"online", false}})},
                                                {"3", records::user("Bert")}}));

    EXPECT_EQ(nicks(), QStringList({"Bert", "anna", "Abel"}));
}

TEST_F(FriendsTest, ThePageSaysThatItIsLoadingAndThenThatItIsEmpty)
{
    EXPECT_TRUE(window().shows(notice("ui_loading"_key)));
    server().reply("getFriends", Value::null());
    EXPECT_TRUE(window().shows(notice("friends_none"_key)));
}

TEST_F(FriendsTest, ARowGoesOnlyWhenTheServerConfirmsTheRemoval)
{
    const Value boris = records::user("Борис");
    server().send("addFriend", boris);
    // The friend pushed before the reply adds no fourth row, while the two equal entries inside
    // the reply both stay, giving three rows.
    server().reply("getFriends", Value::list({boris, boris, records::user("Вера")}));

    window().tap("friend:" + boris["id"].toText());
    window().tap(notice("remove_from_friends"_key));
    window().tap("acceptBut");
    EXPECT_EQ(server().last("removeFriend").arguments, Value::list({boris["id"]}));
    EXPECT_EQ(nicks().size(), 3);

    // An id that matches no row removes nothing, and one confirmation takes away one of the two
    // equal rows.
    server().send("removeFriend", records::idOf("Никто"));
    server().send("removeFriend", boris["id"]);
    EXPECT_EQ(nicks(), QStringList({"Борис", "Вера"}));
}

TEST_F(FriendsTest, TheOwnRowOpensNoMenu)
{
    server().reply("getFriends", Value::list({records::user("Алиса")}));
    window().tap("friend:" + myId);

    EXPECT_FALSE(app().menuShower().currentMenu());
}

} // namespace
