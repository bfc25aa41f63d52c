/*
 * Checks the nick label with its role picture, and for whom a click on it opens the user menu.
 * Some tests load the QML item into a window of its own and change the user or the config
 * underneath it, so they cover the bindings as well as the choice. Others call the static helpers
 * or the C++ object directly. The signed-in viewer matters only for the menu and the action bar.
 */
#include "chat/nick/UserNick.h"

#include "app_support/AppTest.h"
#include "chat/menu/QXMenuShower.h"

namespace {

class UserNickTest : public AppTest
{
protected:
    static bool opensMenu(const QXUserPtr &user)
    {
        // A menu left over from an earlier call would make the result true, so it is closed first.
        app().menuShower().hide();
        UserNick nick;
        nick.setUser(user.get());
        nick.showMenu();
        return app().menuShower().currentMenu() != nullptr;
    }

    static QVariantMap withUser(const QXUserPtr &user) { return {{u"user"_s, QVariant::fromValue(user.get())}}; }

    const QXUserPtr boris = user(u"Борис"_s, {{"fame", 150}});
};

TEST_F(UserNickTest, EachHigherRoleTakesOverThePictureAsSoonAsItIsGiven)
{
    TestWindow view;
    view.load(u"QXUserNick {}"_s, withUser(boris));
    // Reads the source anew at each call and keeps just the file name without folder and
    // extension, so "fame_1" can be compared.
    const auto picture = [&] { return QFileInfo(view.property(u"nickIcon"_s, "source").toUrl().path()).baseName(); };

    EXPECT_EQ(picture(), "fame_1");
    // No role is taken back on the way down, so each check proves that the new role outranks all
    // those before it: the queen's crown covers the king's, and anonymity covers even a sheriff.
    boris->setFame(250);
    EXPECT_EQ(picture(), "fame_2");
    config().setKingId(boris->id());
    EXPECT_EQ(picture(), "king_18x16");
    config().setQueenId(boris->id());
    EXPECT_EQ(picture(), "crown_18x16");
    makeModerator(boris->id(), Moder::temp);
    EXPECT_EQ(picture(), "universal_mini");
    makeModerator(boris->id(), Moder::perm);
    EXPECT_EQ(picture(), "chat_moder_perm");
    makeModerator(boris->id(), Moder::sherif);
    EXPECT_EQ(picture(), "chat_moder_sherif");
    boris->setIsAnonim(true);
    EXPECT_EQ(picture(), "question_white");
    EXPECT_EQ(view.texts(), QStringList{Str::getBase("somebody"_key)});
}

TEST_F(UserNickTest, AGuestWithoutAnIdDoesNotWearTheVacantCrown)
{
    // With no crown given, the king's and queen's ids are empty like the guest's own; equality
    // alone would make the guest a monarch.
    EXPECT_EQ(UserNick::getIcon(u"fame_0"_s, {}, {}, {}, false), "fame_0");
}

TEST_F(UserNickTest, ALongNickIsCutButNeverInsideACharacter)
{
    EXPECT_EQ(UserNick::getNick(u"Василий"_s, false, 5), u"Васил"_s);
    // Each frog takes two UTF-16 units, so a cut at 5 would fall inside the first one; the result
    // stops at 4.
    EXPECT_EQ(UserNick::getNick(u"Вася🐸🐸"_s, false, 5), u"Вася"_s);
}

TEST_F(UserNickTest, TheLabelFollowsTheRecordAsPlainTextAndOutlivesIt)
{
    QXUserPtr visitor = user(u"Вера"_s);
    TestWindow view;
    view.load(u"QXUserNick {}"_s, withUser(visitor));
    const QVariant onlineColor = view.property(u"nickLabel"_s, "color");

    visitor->setNick(u"<b>Вера</b>"_s);
    visitor->setOnline(false);
    // The tags appear as typed, which shows that the nick is not read as rich text.
    EXPECT_EQ(view.texts(), QStringList{u"<b>Вера</b>"_s});
    EXPECT_NE(view.property(u"nickLabel"_s, "color"), onlineColor);

    view.hover(QPoint(20, 20));
    EXPECT_TRUE(view.property(u"nickLabel"_s, "font").value<QFont>().underline());

    // The user goes away while the label still points to it; the label must become empty and a tap
    // must open no menu.
    visitor.reset();
    flushEvents();
    view.tap(QPoint(20, 20));
    EXPECT_EQ(view.texts(), QStringList{});
    EXPECT_FALSE(app().menuShower().currentMenu());
}

TEST_F(UserNickTest, TheMenuOpensOnOtherMembersAndForAnAdministratorOnGuests)
{
    const QXUserPtr guest = user(u"Гость"_s, {{"id", "17"}});
    signIn();
    EXPECT_TRUE(opensMenu(boris));
    EXPECT_FALSE(opensMenu(nullptr));
    // A guest, an anonymous user and the viewer's own nick (Алиса) open nothing for a member; an
    // administrator can open the guest.
    EXPECT_FALSE(opensMenu(guest));
    EXPECT_FALSE(opensMenu(user(u"Вера"_s, {{"isAnonim", true}})));
    EXPECT_FALSE(opensMenu(user(u"Алиса"_s)));

    signInAsAdmin();
    EXPECT_TRUE(opensMenu(guest));
}

TEST_F(UserNickTest, TheActionBarShowsWhoIsSignedIn)
{
    EXPECT_TRUE(window().shows(Str::getBase("guest"_key)));
    signIn({{"cameraName", "Алиса Селезнёва из будущего"}});
    // The long nick is expected here as its first 15 characters.
    EXPECT_TRUE(window().shows(u"Алиса Селезнёва"_s));
    showInGallery(u"action-bar-nick"_s);
}

} // namespace
