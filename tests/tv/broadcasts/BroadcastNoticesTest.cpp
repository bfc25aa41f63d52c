/*
 * Sends the callbacks by which a server interrupts, prices, bans or invites, and checks the popup,
 * the view, the watched id and the camera that result. Boris is the broadcaster in most cases; his
 * id is derived from his name, so records and ids in different calls match. Several tests send a
 * callback that has an effect next to a near copy that must have none, which pins down the
 * condition between them.
 */
#include "app_support/ChatTest.h"
#include "chat/menu/QXMenuShower.h"
#include "tv/QXLayout.h"

namespace {

struct BroadcastNotices : ChatTest {
    static bool isWatching() { return app().qxlayout().state() == QXLayout::Sosed; }

    const Value boris = records::user(u"Борис"_s);
    const QString borisId = records::idOf(u"Борис"_s);
};

TEST_F(BroadcastNotices, SomeLeaveForTheGridButKeepTheWatchedId)
{
    // An empty popup means that nothing is shown: a withdrawn invitation whose room is not open in
    // the chat still ends the watching, but silently.
    const struct {
        const char *callback;
        ValueList arguments;
        QString popup;
        bool turnsCameraOff;
    } cases[] = {
        {"removeFromPayedTrans", {borisId, 5}, u"PopUpNoMoneyPriceTrans"_s, true},
        {"changePriceTrans", {boris, 5, true}, u"PopUpAcceptChangePriceTranslate"_s, true},
        {"noManeyForViewPorn", {}, noCoinsNotice("not_enough_coins_to_see_porn"_key), false},
        {"noManeyForPorn", {}, noCoinsNotice("not_enough_coins_to_broadcast_porn"_key), true},
        {"updateCameraBanTime", {60, true, boris}, u"PopUpCamBan"_s, true},
        {"onRemoveMeInvite", {boris}, {}, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.callback);
        popuper().hideAll();
        // Switched on anew for each row, since most rows turn it off; otherwise a later row could
        // pass without having done so itself.
        config().onCamera();
        app().needPlay(borisId);
        server().sendList(row.callback, Value::list(row.arguments));
        EXPECT_EQ(shown(), row.popup);
        EXPECT_FALSE(isWatching());
        // Leaving for the grid must not clear the id.
        EXPECT_EQ(config().transKey(), borisId);
        EXPECT_EQ(config().isOnCamera(), !row.turnsCameraOff);
    }
}

TEST_F(BroadcastNotices, WhatDoesNotConcernTheViewerChangesNothing)
{
    signIn();
    app().needPlay(borisId);
    // The calls that take effect have true as the flag and a price above zero. These first two
    // each break one of those conditions; the third names Alice while Boris is being watched.
    server().send("changePriceTrans", boris, 5, false);
    server().send("changePriceTrans", boris, 0, true);
    server().send("changePriceTrans", records::user(u"Алиса"_s), 5, true);
    // With false as the second argument, the ban neither opens a popup nor ends the watching.
    server().send("updateCameraBanTime", 600, false, boris);
    server().send("onRemoveMeInvite", records::user(u"Вера"_s));
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(isWatching());
}

TEST_F(BroadcastNotices, APaidBroadcastIsEnteredAgainFromEitherNotice)
{
    for (const ValueList &call : {ValueList{"removeFromPayedTrans", borisId}, ValueList{"changePriceTrans", boris}}) {
        // Makes channel 1 the latest request, so that Boris's id in the last one can only come
        // from the enter button.
        app().play(u"1"_s);
        // Both callbacks get the same price and flag, though the first is sent without a flag
        // elsewhere; the second does nothing unless it is true.
        server().send(call[0].toText(), call[1], 25, true);
        EXPECT_EQ(window().property("enter", "price"), "25");
        window().tap("enter");
        EXPECT_EQ(shown(), "");
        EXPECT_TRUE(isWatching());
        EXPECT_EQ(server().last("needPlayCamera").arguments[0], borisId);
    }
}

TEST_F(BroadcastNotices, ACameraBanIsToldInTheChatInMinutesRoundedUp)
{
    app().play(u"1"_s);
    openRoom(u"1"_s);
    // 61 seconds already count as two minutes. INT_MAX is 35791394 minutes and 7 seconds, hence
    // 35791395; adding 59 before dividing would overflow an int there. The three values also need
    // three different Russian endings.
    for (const auto &[seconds, ending] : {std::pair{60, "1 минуту"}, {61, "2 минуты"}, {INT_MAX, "35791395 минут"}}) {
        server().send("updateCameraBanTime", seconds, true, boris);
        EXPECT_THAT(shownLines().last().toStdString(),
                    testing::EndsWith(std::string("Борис блокирует вашу камеру на ") + ending));
    }
}

TEST_F(BroadcastNotices, AnInvitationLeadsInAndWaitsBeneathARefusal)
{
    server().send("onAddMeInvite", boris);
    window().tap("watch");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(config().transKey(), borisId);

    // A room that bears the id of a channel of a higher level is refused as that channel is.
    signIn();
    server().send("onAddMeInvite", records::user(u"Кира"_s, {{"id", "3"}}));
    window().tap("watch");
    // The refusal lies over the invitation instead of replacing it, so hiding it brings the
    // invitation back, and the watched id is still Boris's.
    EXPECT_EQ(shown(), "PopUpNoTVChannelLevel");
    popuper().hide();
    EXPECT_EQ(shown(), "QXPopupAddMeInvite");
    EXPECT_EQ(config().transKey(), borisId);
}

TEST_F(BroadcastNotices, AnInvitationIsNotShownFromAnIgnoredMemberOrIntoAnOpenRoom)
{
    // Closing an invitation does not silence its sender, or the second pass would find no ignore
    // button to tap. Only after that tap does the third invitation stay away.
    for (const char *control : {"exitBut", "ignore"}) {
        server().send("onAddMeInvite", boris);
        window().tap(control);
    }
    server().send("onAddMeInvite", boris);
    EXPECT_EQ(shown(), "");

    const Value vera = records::user(u"Вера"_s);
    // An open room makes the invitation to it pointless, but its withdrawal is still announced.
    openRoom(records::idOf(u"Вера"_s));
    server().send("onAddMeInvite", vera);
    EXPECT_EQ(shown(), "");
    server().send("onRemoveMeInvite", vera);
    EXPECT_EQ(shown(), "QXPopupRemoveMeInvite");
}

TEST_F(BroadcastNotices, TheUsersOwnInvitationsFollowTheServerOnceItHasSentThem)
{
    // Before the server has sent the list, a single addition must not create one that would look
    // complete.
    server().send("onAddInvite", "a");
    EXPECT_TRUE(me().invites().isNone());

    signIn();
    // Brings the whole list. From {a}, adding b and removing a leaves {b}.
    server().send("onLock", true, Value::record({{"a", true}}));
    for (const auto &[callback, id] : {std::pair{"onAddInvite", "b"}, {"onRemoveInvite", "a"}}) {
        // Opened anew in each pass, because a change to the invitations closes the menu.
        app().menuShower().show(user(u"Борис"_s).get());
        ASSERT_TRUE(app().menuShower().currentMenu());
        server().send(callback, id);
        EXPECT_FALSE(app().menuShower().currentMenu());
    }
    EXPECT_TRUE(me().lock());
    EXPECT_EQ(me().invites(), Value::record({{"b", true}}));
}

TEST_F(BroadcastNotices, Gallery)
{
    const Value wordy = records::user(u"Константин Константинопольский"_s);
    showInGallery(u"invite"_s, [&] { server().send("onAddMeInvite", wordy); });
    // Without the open room, the withdrawn invitation would show no popup to picture.
    openRoom(borisId);
    showInGallery(u"invite-removed"_s, [this] { server().send("onRemoveMeInvite", boris); });
    showInGallery(u"lock-no-coins"_s, [this] { server().send("onNoMoneyForLock"); });
    showInGallery(u"camera-ban"_s, [this] { server().send("updateCameraBanTime", 5400, true, boris); });
    showInGallery(u"paid-no-reals"_s, [this] { server().send("removeFromPayedTrans", borisId, 25); });
    showInGallery(u"paid-new-price"_s, [this] { server().send("changePriceTrans", boris, 40, true); });
}

} // namespace
