/*
 * Exercises presents from the shop, through the lists of received ones, to selling and placing
 * them. The fixture sends the prices and signs in, then each test opens a popup and plays the
 * server by answering its calls. Many checks concern timing: a reply may come after its popup has
 * closed, or a sale may be lost with the connection. Lists are compared as strings of one-letter
 * ids, which show content and order at once.
 */
#include "app_support/ChatTest.h"
#include "chat/menu/QXMenuShower.h"
#include "chat/menu/UserPopups.h"
#include "economy/present/BuyPresentsLayout.h"
#include "economy/present/MyPresentsLayout.h"
#include "economy/present/PopUpPresent.h"
#include "profile/PopUpMeUserInfo.h"
#include "profile/info/PopUpUserInfo.h"

namespace {

const QString deer = u"present_exclusive_deer"_s;

class PresentsTest : public ChatTest
{
protected:
    PresentsTest()
    {
        // Set before sendInit(), which carries the prices to the client.
        init.presentPrices =
            Value::record({{deer, 200}, {"present_exclusive_teddy", 50}, {"present_exclusive_snake", 2000}});
        sendInit();
        signIn();
    }

    static SharedList<QXPresentBuyModel> &openShop()
    {
        showWithUser<PopUpPresent>(user("Борис"));
        // The list belongs to the popup on show, so the reference must not be used after that
        // popup has closed.
        return *current<PopUpPresent>()->presentsLayout()->tile();
    }

    static MyPresentsLayout &openMyPresents()
    {
        const auto profile = popuper().open<PopUpMeUserInfo>();
        profile->setSelected("presents");
        // The local pointer ends here, and the shown popup keeps the layout alive for the returned
        // reference.
        return *profile->presentsLayout();
    }

    static Value present(const char *id, records::Fields fields = {})
    {
        // The given fields are laid over the defaults, so a test can replace the type or the
        // giver, or add a place.
        return records::with(Value::record({{"id", id}, {"type", deer}, {"fromUser", records::user("Вера")}}), fields);
    }

    void answer(const ValueList &presents) { server().reply("getPresents", Value::list(presents)); }

    static QString idsIn(MyPresentsLayout &page)
    {
        QString ids;
        for (const auto &each : page.tile()->rows())
            ids += each->id();
        return ids;
    }
};

TEST_F(PresentsTest, TheShopOffersTheKindsOnSaleCheapestFirstAndKeepsThatOrder)
{
    const auto &offers = openShop();
    ASSERT_EQ(offers.count(), 7);
    EXPECT_EQ(offers.at(0)->slot()->price(), 50);
    EXPECT_EQ(offers.at(1)->slot()->id(), deer);

    // Deer now costs more than the teddy and the snake did, yet must keep its second place while
    // the shop stays open.
    init.presentPrices = Value::record({{deer, 7777}});
    sendInit();
    for (const char *tab : {"userPresents", "presents", "userPresents", "presents"})
        window().tap(tab);
    EXPECT_EQ(offers.at(1)->slot()->id(), deer);
    EXPECT_TRUE(window().shows("7777"));
    // The four taps open the received presents twice, and each opening fetches them anew.
    EXPECT_EQ(server().count("getPresents"), 2);
    EXPECT_EQ(server().last("getPresents").arguments, Value::list({records::idOf("Борис")}));
}

TEST_F(PresentsTest, ATapSendsThePresentWithTheRoomShown)
{
    openShop();
    window().tap(deer);
    // With no room open the last argument is null; below it is the room's id.
    EXPECT_EQ(server().last("sendPresent").arguments, Value::list({deer, records::idOf("Борис"), nullptr}));

    openRoom("-1");
    window().tap(deer, Pointer::Touch);
    EXPECT_EQ(server().last("sendPresent").arguments[2], "-1");
}

TEST_F(PresentsTest, EachReplyHasItsOutcome)
{
    // Each row has the reply, what is on top after it, and what is left once that is hidden. Codes
    // 2 and 7 close the shop, 1, 8 and 9 keep it beneath a notice, and 3 changes nothing.
    const std::tuple<int, QString, QString> cases[] = {
        {2, "", ""},
        {1, noCoinsNotice(), "PopUpPresent"},
        {7, notice("it_is_unable_to_present_to_yourself"_key), ""},
        {8, guestNotice(), "PopUpPresent"},
        {9, guestNotice(), "PopUpPresent"},
        {3, "PopUpPresent", ""},
    };
    for (const auto &[code, onTop, beneath] : cases) {
        popuper().hideAll();
        openShop().at(0)->send();
        server().reply("sendPresent", code);
        EXPECT_EQ(shown(), onTop) << code;
        popuper().hide();
        EXPECT_EQ(shown(), beneath) << code;
    }
}

TEST_F(PresentsTest, TheReplyToASecondTapClosesNoOtherPopup)
{
    app().showSystemPopUp("beneath");
    const auto &offers = openShop();
    offers.at(0)->send();
    // Kept so that the first call can be answered once the second has become the last.
    ScriptedConnection::Call &first = server().last("sendPresent");
    offers.at(1)->send();

    first.reply(2);
    flushEvents();
    // The shop is closed by now, so a second success must not close the popup that was beneath it.
    server().reply("sendPresent", 2);
    EXPECT_EQ(shown(), "beneath");
}

TEST_F(PresentsTest, ALargePictureShrinksToFitAndASmallOneStays)
{
    // The picture is centred in a box of 100 by 100 that starts at (6, 6). 200x100 is halved to
    // 100x50 and moves down by 25 to y = 31; 80x60 keeps its size and starts at 6 + 10 and 6 + 20.
    const std::pair<QSizeF, QRectF> cases[] = {
        {{200, 100}, {6, 31, 100, 50}}, {{120, 120}, {6, 6, 100, 100}}, {{80, 60}, {16, 26, 80, 60}}};
    for (const auto &[natural, fitted] : cases) {
        TestWindow cell;
        cell.load(
            u"Item { PresentPicture { naturalSize: Qt.size(%1, %2) } }"_s.arg(natural.width()).arg(natural.height()));
        EXPECT_EQ(cell.rectOf("icon"), fitted);
    }
}

TEST_F(PresentsTest, PlacedPresentsComeFirstAndOddRecordsAreListed)
{
    MyPresentsLayout &page = openMyPresents();
    EXPECT_EQ(server().last("getPresents").arguments, Value::list());
    current<PopUpMeUserInfo>()->addPresentFMS(present("early"));
    // A present that arrives before the list itself is not shown yet.
    EXPECT_EQ(idsIn(page), "");

    // Having an "x" counts as placed even when it is null, so "a" and "c" lead, and each group
    // keeps its order. "b" has an unknown kind and no giver, hence the two null checks below.
    answer({present("a", {{"x", 10}}), Value::record({{"id", "b"}, {"type", "unknown"}}),
            present("c", {{"x", nullptr}}), present("d")});
    EXPECT_EQ(idsIn(page), "acbd");
    EXPECT_FALSE(page.tile()->at(2)->slot());
    EXPECT_FALSE(page.tile()->at(2)->from());

    current<PopUpMeUserInfo>()->addPresentFMS(present("e"));
    // Once the list is there, a new present goes to the very front, before the placed ones.
    EXPECT_EQ(idsIn(page), "eacbd");
}

TEST_F(PresentsTest, ASoldPresentLeavesAtOnceAndOnlyAFetchBringsItBack)
{
    MyPresentsLayout &page = openMyPresents();
    answer({present("a"), present("b")});
    window().tap("sell:b");
    EXPECT_EQ(server().last("sellPresent").arguments, Value::list({"b"}));
    // The present leaves before any reply has come.
    EXPECT_EQ(idsIn(page), "a");

    flushEvents();
    server().reply("sellPresent", 8);
    EXPECT_EQ(shown(), guestNotice());
    popuper().hide();
    EXPECT_EQ(page.state(), MyPresentsLayout::Normal);
    answer({present("a"), present("b")});
    EXPECT_EQ(idsIn(page), "ab");

    // A sale that cannot be sent removes nothing, unlike one lost after sending.
    server().end();
    window().tap("sell:a");
    EXPECT_EQ(idsIn(page), "ab");
}

TEST_F(PresentsTest, APresentWhoseSaleIsLostOnItsWayComesBackToItsPlace)
{
    MyPresentsLayout &page = openMyPresents();
    answer({present("a"), present("b"), present("c")});
    window().tap("sell:b");
    EXPECT_EQ(idsIn(page), "ac");

    server().end();
    flushEvents();
    // "b" returns between its old neighbours, not at the end.
    EXPECT_EQ(idsIn(page), "abc");
}

TEST_F(PresentsTest, AnotherUsersPresentsLeadToTheGiverAndCannotBeSold)
{
    showWithUser<PopUpUserInfo>(user("Борис"));
    answer({present("a")});
    EXPECT_FALSE(window().find("sell:a"));
    window().tap("Вера");
    EXPECT_EQ(server().last("getChatUser").arguments[0], records::idOf("Вера"));

    // Tapping the giver opened a menu, which is put away first; uncovering the popup then fetches
    // the presents again.
    app().menuShower().hide();
    app().showSystemPopUp("cover");
    popuper().hide();
    answer({});
    EXPECT_TRUE(window().shows("Нет подарков"));
    EXPECT_FALSE(window().find("giver"));
}

TEST_F(PresentsTest, OnlyTheServersConsentMovesAPresent)
{
    const auto model = MyPresentModel::createFromFMS(present("a", {{"x", 30}, {"y", 5}}));
    model->unappend();
    // NaN for both coordinates stands for no place. The check needs Value to treat two NaNs as
    // equal, which plain doubles do not.
    EXPECT_EQ(server().last("appendPresent").arguments, Value::list({"a", qQNaN(), qQNaN()}));
    server().reply("appendPresent", 1);
    EXPECT_EQ(shown(), notice("this_present_is_not_for_you"_key));
    EXPECT_TRUE(model->isPlaced());

    model->unappend();
    server().reply("appendPresent", 2);
    // A refusal after the consent changes nothing, while another 2 turns the present back to
    // placed.
    model->onAppendPresent(1);
    EXPECT_FALSE(model->isPlaced());
    model->onAppendPresent(2);
    EXPECT_TRUE(model->isPlaced());
}

TEST_F(PresentsTest, Gallery)
{
    // Covers a plain present, a very long nick, a missing giver and an unknown kind.
    const ValueList presents{
        present("a"),
        present("b",
                {{"type", "present_exclusive_king_snake"}, {"fromUser", records::user("Очень длинный ник дарителя")}}),
        present("c", {{"type", "present_exclusive_love_teddy"}, {"fromUser", nullptr}}),
        present("d", {{"type", "unknown"}}),
        present("e", {{"type", "present_exclusive_snake"}}),
    };
    showInGallery("present-shop", [] { openShop(); });
    // Both lists are pictured twice, with these records and with none, and the suffix keeps the
    // names apart.
    for (const auto &each : {std::pair(u""_s, presents), std::pair(u"-empty"_s, ValueList())}) {
        showInGallery("present-received" + each.first, [&] {
            openShop();
            current<PopUpPresent>()->setSelected("userPresents");
            answer(each.second);
        });
        showInGallery("present-mine" + each.first, [&] {
            openMyPresents();
            answer(each.second);
        });
    }
}

} // namespace
