/*
 * Checks where the user menu is placed in its window and what input closes it. The first test
 * gives numbers straight to the placement function; the others open the menu through the app and
 * look it up in the window by its object name. The fixture's user has fame 160, and further fields
 * arrive only when a test answers the menu's getChatUser request. Rights and window size are set
 * before the menu opens.
 */
#include "app_support/AppTest.h"
#include "chat/menu/QXMenuShower.h"

namespace {

class MenuLayerTest : public AppTest
{
protected:
    static QXMenuShower &shower() { return app().menuShower(); }
    bool isOpen() { return window().find(u"userMenu"_s) != nullptr; }

    // The pointer has to be moved first, because show() gets no position and the menu opens around
    // the last hovered point.
    QRectF openAt(QPoint pointer)
    {
        window().hover(pointer);
        shower().show(boris.get());
        return window().rectOf(u"userMenu"_s);
    }

    const QXUserPtr boris = user(u"Борис"_s, {{"fame", 160}});
};

TEST(MenuPlacement, CentresOnThePointerWithinTheLayer)
{
    const auto cornerFor = [](QPointF pointer) { return QXMenuShower::place(pointer, {200, 300}, {800, 600}); };
    // The corner is the pointer less half the menu, without the fraction: 400.9 - 100 gives 300
    // and 300.9 - 150 gives 150.
    EXPECT_EQ(cornerFor({400.9, 300.9}), QPoint(300, 150));
    // Near an edge the corner is held back, with 30 left free at the top and the bottom: x stays
    // within 0 and 800 - 200 = 600, y within 30 and 600 - 300 - 30 = 270.
    EXPECT_EQ(cornerFor({10, 10}), QPoint(0, 30));
    EXPECT_EQ(cornerFor({790, 590}), QPoint(600, 270));
}

TEST_F(MenuLayerTest, OpensAtThePointerAndClosesWhenThatLeaves)
{
    window().resize({1280, 800});
    openAt({200, 400});
    // The second opening must move the menu to the new pointer; the nick counted once shows that
    // no first menu is left behind.
    const QRectF menu = openAt({700, 400});
    EXPECT_LE((menu.center() - QPointF(700, 400)).manhattanLength(), 2);
    EXPECT_EQ(window().texts().count(u"Борис"_s), 1);

    window().hover(menu.topLeft().toPoint() + QPoint(5, 5));
    EXPECT_TRUE(isOpen());
    window().hover(menu.topLeft().toPoint() - QPoint(5, 5));
    EXPECT_FALSE(isOpen());
}

TEST_F(MenuLayerTest, AMenuThatOpensBesideThePointerWaitsForIt)
{
    // At y = 5 the pointer is in the free strip above the menu, so it starts outside. Moving to y
    // = 15 is not yet a leave; only after a visit to the centre does the same point close the
    // menu.
    const QRectF menu = openAt({180, 5});
    window().hover(QPoint(180, 15));
    EXPECT_TRUE(isOpen());
    window().hover(menu.center().toPoint());
    window().hover(QPoint(180, 15));
    EXPECT_FALSE(isOpen());
}

TEST_F(MenuLayerTest, ATouchOutsideOrTheBackKeyClosesIt)
{
    const QRectF menu = openAt({180, 300});
    window().tap(menu.topLeft().toPoint() + QPoint(4, 4), Pointer::Touch);
    EXPECT_TRUE(isOpen());
    window().tap(QPoint(180, 55), Pointer::Touch);
    EXPECT_FALSE(isOpen());

    openAt({180, 300});
    Q_EMIT platform.device().keyPressed(Device::Key::Back);
    EXPECT_FALSE(isOpen());
}

TEST_F(MenuLayerTest, TheBackKeyClosesTheMenuAndNothingBeneathIt)
{
    app().play(u"1"_s);
    app().showSystemPopUp(u"news"_s);
    // In the first round the second Back removes the popup; in the second round there is none, so
    // it leaves the channel and the key becomes empty.
    for (const bool hasPopup : {true, false}) {
        openAt({180, 300});
        Q_EMIT platform.device().keyPressed(Device::Key::Back);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(shown().isEmpty(), !hasPopup);
        EXPECT_EQ(config().transKey(), u"1"_s);
        Q_EMIT platform.device().keyPressed(Device::Key::Back);
    }
    EXPECT_TRUE(config().transKey().isEmpty());
}

TEST_F(MenuLayerTest, TheChannelPreviewHasTheProportionsOfAChannelsPicture)
{
    openAt({180, 300});
    server().reply("getChatUser", records::user(u"Борис"_s, {{"channelId", "1"}}));
    const QRectF picture = window().rectOf(u"cameraPicture"_s);
    EXPECT_NEAR(picture.width() / picture.height(), 16.0 / 9, 0.03);
}

TEST_F(MenuLayerTest, AnAdministratorReachesEveryRowOnAPhoneEvenOverAPopup)
{
    signInAsAdmin();
    window().resize({360, 640});
    app().showSystemPopUp(u"news"_s);
    const QRectF menu = openAt({350, 630});
    // The height 580 is 640 less the strips of 30 at the top and the bottom.
    EXPECT_TRUE(QRectF(0, 30, 360, 580).contains(menu));

    window().tap(notice("menu_make_sherif"_key), Pointer::Touch);
    EXPECT_EQ(server().count("addModer"), 1);
    EXPECT_FALSE(isOpen());
}

TEST_F(MenuLayerTest, Gallery)
{
    const auto open = [this] {
        openAt({180, 300});
        server().reply(
            "getChatUser",
            records::user(u"Борис"_s,
                          {{"fame", 160}, {"myrecs", 120}, {"banTime", 60}, {"channelId", me().admin() ? "1" : ""}}));
    };
    signIn();
    showInGallery(u"user-menu"_s, open);
    signInAsAdmin();
    showInGallery(u"user-menu-admin"_s, open);
}

} // namespace
