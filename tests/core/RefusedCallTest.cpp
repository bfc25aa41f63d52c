/*
 * Checks what becomes of popups and early changes when the request behind them cannot leave or
 * loses its reply. One table of popups and acts serves two tests: with the link down each popup
 * must stay open, and with the link up each must close and later come back. The last test covers
 * changes shown ahead of the reply, which have to be undone. Each test prepares its state while
 * the link is up and ends the link at the point under test.
 */
#include "app_support/ChatTest.h"
#include "chat/composer/PopUpSendMessage.h"
#include "chat/menu/UserPopups.h"
#include "community/ban/QXPopupBan.h"
#include "community/ban/QXPopupOutBan.h"
#include "community/effects/EffectsTable.h"
#include "community/effects/PopUpBuyEffect.h"
#include "community/effects/PopUpClearEffect.h"
#include "community/legions/PopUpLegionOutLegionUser.h"
#include "community/moder/PopUpModerRulers.h"
#include "community/penalty/QXPopUpPenalty.h"
#include "economy/log/PopUpPrivsClearAccept.h"
#include "profile/friends/QXPopUpRemoveFriendAccept.h"
#include "profile/info/PopUpShowAnonim.h"
#include "profile/mail/BoxMails.h"
#include "profile/mail/QXPopUpWriteMail.h"
#include "tv/broadcasts/QXPopUpAcceptSubCam.h"
#include "tv/quality/PopUpNoVIPNoQuality.h"
#include "tv/shell/PopUpStart.h"

namespace {

class RefusedCallTest : public ChatTest
{
protected:
    RefusedCallTest() { signIn(); }

    const QXUserPtr boris = user(u"Борис"_s);

    // The name is compared with what shown() returns, so it has to be the popup's own name. The
    // act is stored and run later, so that a test can choose the state of the link first.
    struct Site {
        const char *popup;
        std::function<void()> act;
    };

    /// Each popup that closes as its request leaves, with the act that sends it.
    std::vector<Site> closingSites()
    {
        // Done once while the table is built, not by each act, so the table has to be made before
        // the link is ended.
        openRoom("-1");
        me().setBanTime(600);
        // Opens a new popup on every call, so five acts can each send a different request from the
        // same kind of popup. The acts hold copies of this helper, which therefore stays usable
        // after the function returns.
        const auto banPopup = [this] {
            showWithUser<QXPopupBan>(boris);
            return current<QXPopupBan>();
        };
        return {
            {"QXPopupBan", [banPopup] { banPopup()->ban(1); }},
            {"QXPopupBan", [banPopup] { banPopup()->cameraBan(); }},
            {"QXPopupBan", [banPopup] { banPopup()->hardBan(); }},
            {"QXPopupBan", [banPopup] { banPopup()->hardUnban(); }},
            {"QXPopupBan", [banPopup] { banPopup()->banByIp(); }},
            {"QXPopupOutBan", [] { popuper().open<QXPopupOutBan>()->buy(); }},
            {"PopUpBuyEffect",
             [this] {
                 const auto purchase = makeShared<PopUpBuyEffect>();
                 purchase->setUser(boris);
                 // User and effect are set before the popup is shown and buy() is called; which
                 // effect it is does not matter, so the first one found is taken.
                 purchase->setEffect(app().effectsTable().hash().first());
                 popuper().show(purchase);
                 purchase->buy();
             }},
            {"PopUpClearEffect", [] { popuper().open<PopUpClearEffect>()->buy(); }},
            {"PopUpModerRulers", [] { popuper().open<PopUpModerRulers>()->nominate(); }},
            {"PopUpLegionOutLegionUser",
             [this] {
                 showWithUser<PopUpLegionOutLegionUser>(boris);
                 current<PopUpLegionOutLegionUser>()->expel();
             }},
            {"QXPopUpPenalty",
             [this] {
                 showWithUserId<QXPopUpPenalty>(boris);
                 current<QXPopUpPenalty>()->punish(1);
             }},
            {"QXPopUpWriteMail",
             [this] {
                 showWithUser<QXPopUpWriteMail>(boris);
                 current<QXPopUpWriteMail>()->send(u"Привет"_s);
             }},
            {"PopUpShowAnonim",
             [this] {
                 showWithUser<PopUpShowAnonim>(boris);
                 current<PopUpShowAnonim>()->reveal();
             }},
            {"QXPopUpRemoveFriendAccept",
             [this] {
                 showWithUser<QXPopUpRemoveFriendAccept>(boris);
                 current<QXPopUpRemoveFriendAccept>()->accept();
             }},
            {"QXPopUpAcceptSubCam",
             [this] {
                 popuper().show(makeShared<QXPopUpAcceptSubCam>(boris));
                 current<QXPopUpAcceptSubCam>()->accept();
             }},
            {"PopUpNoVIPNoQuality", [] { popuper().open<PopUpNoVIPNoQuality>()->buy(); }},
            {"PopUpStart",
             [] {
                 const auto agreement = popuper().open<PopUpStart>();
                 // The agreement is accepted before it is confirmed.
                 agreement->setAccept(true);
                 agreement->confirm();
             }},
        };
    }
};

TEST_F(RefusedCallTest, APopupThatClosesOnSendingStaysWhenItsRequestCannotLeave)
{
    const std::vector<Site> sites = closingSites();
    server().end();
    for (const auto &[popup, act] : sites) {
        // The previous popup is expected to have stayed open, so it is cleared away first;
        // otherwise shown() could report it instead of this one.
        popuper().hideAll();
        act();
        EXPECT_EQ(shown(), popup) << popup;
    }
}

TEST_F(RefusedCallTest, APopupThatClosedOnSendingComesBackWhenItsLinkIsLostBeforeTheReply)
{
    const std::vector<Site> sites = closingSites();
    QStringList sent;
    for (const auto &[popup, act] : sites) {
        popuper().hideAll();
        act();
        // A popup that stayed open here would make its return below meaningless, so the test stops
        // at once.
        ASSERT_NE(shown(), popup) << popup;
        sent.append(QString::fromLatin1(popup));
    }
    // Empties the screen, so whatever is visible after the drop was brought back by it.
    popuper().hideAll();

    server().end();
    // Lets pending events run before the screen is read.
    flushEvents();
    ASSERT_EQ(shown(), notice("request_lost"_key));
    QStringList cameBack;
    // The first hide() removes the notice about the lost request; each later one removes the popup
    // just recorded, until none is left.
    for (popuper().hide(); popuper().visible(); popuper().hide()) {
        cameBack.append(shown());
        // Null for other popups, so the typed text is checked only when the letter is on top.
        if (current<QXPopUpWriteMail>()) {
            EXPECT_EQ(window().property(u"input"_s, "text"), u"Привет"_s) << "the letter comes back typed";
        }
    }
    // The order of return is left open, but the number is not: QXPopupBan was sent five times and
    // must come back five times.
    sent.sort();
    cameBack.sort();
    EXPECT_EQ(cameBack, sent);
}

TEST_F(RefusedCallTest, WhatWasDoneAheadOfALostReplyIsUndone)
{
    signInAsAdmin();
    const auto room = openRoom("-1");
    say("-1", u"грубость"_s);
    const RichParagraph &line = *room->flow().paragraphs().back();
    // The first tap sends the deletion and gets no reply; the line is kept to be tapped again at
    // the end.
    ASSERT_TRUE(tapLink(line));

    popuper().open<PopUpSendMessage>()->buyNick(u"Нео"_s);
    // The new name shows before the server has answered, which is the state that the lost link has
    // to undo.
    ASSERT_EQ(me().nick(), u"Нео"_s);
    const auto clearing = popuper().open<PopUpPrivsClearAccept>();
    clearing->clear();
    ASSERT_TRUE(clearing->busy());
    const auto mails = makeShared<BoxMails>();
    // Puts the box in a known state, so that Loading below can only come from showAll() and there
    // is a state to return to.
    mails->setState(BoxMails::Normal);
    mails->showAll();
    ASSERT_EQ(mails->state(), BoxMails::Loading);
    showWithUser<QXPopupBan>(boris);
    QSignalSpy dropDown(current<QXPopupBan>()->user().get(), &QXUser::isNoCloneChanged);
    current<QXPopupBan>()->setNoClone(1);
    // Taken after setNoClone(), so signals from the change itself are not counted and the single
    // extra one must come from the undoing.
    const qsizetype changesBefore = dropDown.count();

    server().end();
    flushEvents();
    EXPECT_EQ(me().nick(), u"Алиса"_s);
    EXPECT_FALSE(clearing->busy());
    EXPECT_EQ(mails->state(), BoxMails::Normal);
    // The request to show everything is forgotten along with the loading state, not just hidden by
    // it.
    EXPECT_FALSE(mails->loadAll());
    EXPECT_EQ(dropDown.count(), changesBefore + 1) << "the drop-down goes back to what the server last said";

    advance(5s);
    server().accept();
    // The link has to be up again, because a tap made while it is down could not reach the server.
    // The count of two is the lost deletion plus this one.
    EXPECT_TRUE(tapLink(line));
    EXPECT_EQ(server().count("removeMessage"), 2) << "the delete link may be tapped again";
}

} // namespace
