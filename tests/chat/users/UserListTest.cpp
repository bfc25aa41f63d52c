/*
 * Checks the list of users beside the chat text and the anchor that appears over the text for one
 * user. The fixture signs in, enters channel 1 and only then loads a chat view, which stays bound
 * to the app's chat. Rooms are filled with records as the server would send them, and the results
 * are read from the chat's row model or from the view. Time moves only through advance(), so
 * delays can be checked to the millisecond.
 */
#include "app_support/ChatTest.h"
#include "chat/menu/QXMenuShower.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class UserListTest : public ChatTest
{
protected:
    UserListTest()
    {
        signIn();
        app().play(u"1"_s);
        view.load(u"QXChatView { chat: QX.chat }"_s);
    }

    void openRoomOf(const QString &id, const QStringList &nicks)
    {
        ValueList members;
        for (const QString &nick : nicks)
            members.append(records::user(nick));
        openRoom(id, {}, members);
    }

    // Keeps the order of the rows, so that tests can check the sorting too.
    static QStringList listed()
    {
        QStringList nicks;
        for (const QXUserPtr &user : chat().render().users().rows())
            nicks << user->nick();
        return nicks;
    }

    TestWindow view;
};

TEST_F(UserListTest, TakesRoomOnlyWhileOthersAreThereAndLeavesMostOfItToTheText)
{
    // Алиса is the viewer; alone in the room she gets no list, and the text has the full width
    // that is compared below.
    openRoomOf(u"1"_s, {u"Алиса"_s});
    advance(100ms);
    const double fullWidth = view.rectOf(u"chatText"_s).width();
    EXPECT_FALSE(view.find(u"chatUsers"_s));

    chat().currentRoom()->addUserFromFMS(records::user(u"Борис"_s));
    EXPECT_TRUE(view.shows(u"Борис"_s));
    EXPECT_GT(view.rectOf(u"chatText"_s).width(), fullWidth * 2 / 3);

    chat().currentRoom()->removeUser(records::idOf(u"Борис"_s));
    EXPECT_FALSE(view.find(u"chatUsers"_s));
    EXPECT_EQ(view.rectOf(u"chatText"_s).width(), fullWidth);
}

TEST_F(UserListTest, FollowsOnlyTheRoomThatIsShown)
{
    openRoomOf(u"1"_s, {u"Борис"_s});
    openRoomOf(u"2"_s, {u"Глеб"_s, u"Даша"_s});
    const auto first = chat().getRoom(u"1"_s);
    chat().selectRoom(first);
    // Selecting the same room twice must not connect the list twice, or Вера would be listed two
    // times.
    chat().selectRoom(first);
    first->addUserFromFMS(records::user(u"Вера"_s));
    EXPECT_THAT(listed(), ElementsAre(u"Вера"_s, u"Борис"_s));

    chat().selectRoom(chat().getRoom(u"2"_s));
    // The first room is no longer shown, so its newcomer must not get into the list of the second.
    first->addUserFromFMS(records::user(u"Егор"_s));
    EXPECT_THAT(listed(), UnorderedElementsAre(u"Глеб"_s, u"Даша"_s));

    // A whole list replaces the members: Глеб and Даша are gone and Жанна remains alone.
    chat().currentRoom()->addUsersFromFMS(Value::list({records::user(u"Жанна"_s)}));
    EXPECT_THAT(listed(), ElementsAre(u"Жанна"_s));
}

TEST_F(UserListTest, ARowShowsANewNickAndLeadsToTheMenu)
{
    openRoomOf(u"1"_s, {u"Борис"_s});
    server().send("onChangeNick", records::idOf(u"Борис"_s), "Боря", 0);
    // The tap looks for the new nick, so it fails if the row still shows the old one; the menu is
    // then checked by the id, which the rename leaves alone.
    view.tap(u"Боря"_s, Pointer::Touch);
    ASSERT_TRUE(app().menuShower().currentMenu());
    EXPECT_EQ(app().menuShower().currentMenu()->user()->id(), records::idOf(u"Борис"_s));
}

TEST_F(UserListTest, TheAnchorHoldsTheTextStillAndStaysWhileThePointerIsOnIt)
{
    openRoomOf(u"1"_s, {});
    EXPECT_FALSE(view.find(u"userAnchor"_s));
    chat().userAnchor().show(user(u"Борис"_s));
    EXPECT_TRUE(chat().render().area().isAnchorShown());

    view.hover(u"userAnchor"_s);
    view.tap(u"userAnchor"_s);
    EXPECT_TRUE(app().menuShower().currentMenu());
    // The menu opens from the anchor, which must not vanish while the pointer is still on it.
    EXPECT_TRUE(view.find(u"userAnchor"_s));
    view.hover(QPoint(100, 300));
    EXPECT_FALSE(chat().render().area().isAnchorShown());

    chat().userAnchor().show(user(u"Борис"_s));
    // The anchor outlasts 99 ms and is gone at 100 ms.
    view.hover(QPoint(100, 5));
    advance(99ms);
    EXPECT_TRUE(view.find(u"userAnchor"_s));
    advance(1ms);
    EXPECT_FALSE(view.find(u"userAnchor"_s));
}

TEST_F(UserListTest, Gallery)
{
    // The names include one too long for a narrow list and one with tags; below come a sheriff, a
    // queen and a user who is offline.
    openRoomOf(u"1"_s, {u"Борис"_s, u"Вера"_s, u"Константин Константинопольский"_s, u"<b>Глеб</b>"_s, u"Даша"_s});
    makeModerator(records::idOf(u"Вера"_s), Moder::sherif);
    config().setQueenId(records::idOf(u"Даша"_s));
    chat().currentRoom()->users().value(records::idOf(u"Борис"_s))->setOnline(false);
    me().setBanTime(600);
    gallery::window(u"user-list"_s, view, [this] {
        me().setBanUser(user(u"Вера"_s));
        advance(100ms);
    });
}

} // namespace
