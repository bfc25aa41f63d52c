/*
 * Checks the popup about another user and the revealing of an anonymous one. The tests keep the
 * object they hand over and compare it with what is shown afterwards, because the two flows
 * differ: refreshing a profile leaves the caller's object as it was, while a successful reveal
 * changes the tapped object itself. Replies of the wrong shape must alter neither.
 */
#include "app_support/Menu.h"
#include "chat/menu/UserPopups.h"
#include "profile/ProfileTest.h"
#include "profile/info/PopUpShowAnonim.h"
#include "profile/info/PopUpUserAnonimInfo.h"
#include "profile/info/PopUpUserInfo.h"

namespace {

using OtherUserTest = ProfileTest;

TEST_F(OtherUserTest, TheMenusCopyIsRefreshedOnce)
{
    const QXUserPtr listed = user("Борис", {{"fame", 5}});
    chooseInMenu(listed, "menu_user_info"_key);
    EXPECT_EQ(server().last("getUser").arguments, Value::list({listed->id()}));

    server().reply("getUser", Value::record({{"user", records::user("Борис", {{"fame", 777}})}}));
    EXPECT_TRUE(window().find("777"));
    // The popup shows the new fame, but the listed user keeps the old one.
    EXPECT_EQ(listed->fame(), 5);

    // Covering the popup and uncovering it shows it a second time, which must not repeat the
    // request.
    app().showSystemPopUp("Поверх");
    popuper().hide();
    EXPECT_EQ(server().count("getUser"), 1);
}

TEST_F(OtherUserTest, AReplyWithoutAUserChangesNothing)
{
    // Null, a bare number, and a record whose "user" is text instead of a record.
    for (const Value &reply : {Value(), Value(3), Value::record({{"user", "Борис"}})}) {
        showWithUser<PopUpUserInfo>(user("Борис"));
        server().reply("getUser", reply);
        EXPECT_EQ(current<PopUpUserInfo>()->user()->nick(), "Борис") << reply;
    }
}

TEST_F(OtherUserTest, TheLinkPointsTheHostsPageAtTheUser)
{
    // Set before restart(), so that the application started there sees the address.
    launchConfig.hostPageUrl = "https://host.test/app7";
    restart();
    // Reserved characters in an id are percent-encoded: "&" becomes %26 and a space %20, so the
    // whole id stays one parameter.
    for (const auto &[id, sent] : {std::pair{"0a1b", "0a1b"}, {"a&b c", "a%26b%20c"}}) {
        showWithUser<PopUpUserInfo>(user("Борис", {{"id", id}}));
        window().tap("hostLink");
        EXPECT_EQ(platform.device().openedAddresses.takeLast().toEncoded(),
                  QByteArray("https://host.test/app7#userid=") + sent);
    }
}

TEST_F(OtherUserTest, ARevealShowsBothUsersAndUnmasksTheTappedObject)
{
    // QML receives a bare pointer to this user. Declared before the window, it is destroyed after
    // it and outlives the item that shows it.
    const QXUserPtr masked = user("Маска", {{"isAnonim", true}});
    TestWindow window(popuper());
    window.load("QXUserNick {}", {{"user", QVariant::fromValue(masked.get())}});
    window.tap(notice("somebody"_key));
    window.tap("revealBut");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(server().last("showAnonim").arguments, Value::list({masked->id()}));

    server().reply("showAnonim", Value::record({{"user", records::user("Маска", {{"channelId", "2"}})},
                                                {"baseUser", records::user("Игорь")}}));
    // The nick item and this test share one object, so the mask is lifted wherever that object is
    // shown. The channel id in the reply is what the camera button switches to.
    EXPECT_FALSE(masked->isAnonim());
    EXPECT_TRUE(window.find("Игорь"));
    window.tap("cameraPrev");
    EXPECT_EQ(config().transKey(), "2");
}

TEST_F(OtherUserTest, AnyOtherReplyLeavesTheUserAnonymous)
{
    const Value someone = records::user("Игорь");
    // A reveal needs records under both "user" and "baseUser"; with one absent or a number in its
    // place nothing happens. Code 1 alone brings a notice.
    const QList<std::pair<Value, QString>> outcomes{
        {1, noCoinsNotice()},
        {{}, ""},
        {2, ""},
        {Value::record({{"user", someone}}), ""},
        {Value::record({{"user", 7}, {"baseUser", someone}}), ""},
    };
    const QXUserPtr masked = user("Маска", {{"isAnonim", true}});
    for (const auto &[reply, expected] : outcomes) {
        // Clears the notice or popup left by the previous round, which shown() would otherwise
        // report.
        popuper().hideAll();
        showWithUser<PopUpShowAnonim>(masked);
        current<PopUpShowAnonim>()->reveal();
        server().reply("showAnonim", reply);
        EXPECT_EQ(shown(), expected) << reply;
        EXPECT_TRUE(masked->isAnonim()) << reply;
    }
}

} // namespace
