#include "app_support/ChatTest.h"
#include "chat/menu/UserPopups.h"
#include "community/ban/QXPopupBan.h"
#include "community/ban/QXPopupOutBan.h"
#include "community/effects/EffectsTable.h"
#include "community/effects/PopUpBuyEffect.h"
#include "community/effects/PopUpClearEffect.h"
#include "community/legions/PopUpLegionOutLegionUser.h"
#include "community/moder/PopUpModerRulers.h"
#include "community/penalty/QXPopUpPenalty.h"
#include "profile/friends/QXPopUpRemoveFriendAccept.h"
#include "profile/info/PopUpShowAnonim.h"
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

    struct Site {
        const char *popup;
        std::function<void()> act;
    };

    /// Each popup that closes as its request leaves, with the act that sends it.
    std::vector<Site> closingSites()
    {
        openRoom("-1");
        me().setBanTime(600);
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
        ASSERT_NE(shown(), popup) << popup;
        sent.append(QString::fromLatin1(popup));
    }
    popuper().hideAll();

    server().end();
    flushEvents();
    ASSERT_EQ(shown(), notice("request_lost"_key));
    QStringList cameBack;
    for (popuper().hide(); popuper().visible(); popuper().hide())
        cameBack.append(shown());
    sent.sort();
    cameBack.sort();
    EXPECT_EQ(cameBack, sent);
}

} // namespace
