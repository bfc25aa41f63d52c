/*
 * Runs popups and user state against a service that answers, instead of replies written out in the
 * test. A test signs in, acts through a popup or has the service announce something, lets the
 * exchange settle, and then compares what is shown with what me() holds. Further users join as
 * peers, whose received calls show what reached the other side.
 */
#include "app_support/ServiceTest.h"
#include "tv/broadcasts/QXPopUpAcceptSubCam.h"
#include "tv/program/PopUpTVProgram.h"
#include "tv/quality/PopUpNoVIPNoQuality.h"
#include "tv/shell/PopUpStart.h"
#include "tv/tvchannels/ChannelPicture.h"

namespace {

using TelevisionService = ServiceTest;

TEST_F(TelevisionService, AChannelHasAPictureAndAProgramme)
{
    ChannelPicture picture;
    picture.setChannelId(u"1"_s);
    EXPECT_TRUE(waitUntil([&] { return picture.isLoaded(); }));

    watch();
    const auto programme = popuper().open<PopUpTVProgram>();
    settle();
    // The programme's present show and the title that the channel carries are obtained separately
    // and have to agree.
    EXPECT_EQ(programme->showAt(programme->present()).title, programme->channel()->showTitle());
}

TEST_F(TelevisionService, TheVipStatusCostsWhatItsButtonSays)
{
    signInAs(u"member"_s);
    const int coins = me().money();
    popuper().open<PopUpNoVIPNoQuality>()->buy();
    settle();
    EXPECT_TRUE(me().isVIP());
    // The charge is measured against the price the popup itself states, so a service that takes
    // another sum fails here.
    EXPECT_EQ(me().money(), coins - PopUpNoVIPNoQuality::price());
}

TEST_F(TelevisionService, TheAgreementIsServedAndItsAcceptanceRecorded)
{
    signInAs(u"member"_s);
    const auto agreement = popuper().open<PopUpStart>();
    // The text arrives after the popup has opened, and there is no use in going on without it.
    ASSERT_TRUE(waitUntil([&] { return !agreement->isLoading(); }));
    EXPECT_TRUE(agreement->offert().contains(u"Vorlano"));

    agreement->setAccept(true);
    agreement->confirm();
    settle();
    // Acceptance is kept as a time, not a flag, so it is compared with the earliest time the
    // service can have given.
    EXPECT_GE(me().acceptOffer(), records::serverTime);
}

TEST_F(TelevisionService, EveryBroadcastAnnouncementHasItsEffect)
{
    signInAs(u"member"_s);
    // The order matters, because popups are not closed between rows. Ending the sub-camera request
    // uncovers the invitation opened two rows before it. addChatRoom shows nothing itself, so the
    // refusal stays on display, but it opens the room without which the withdrawn invitation in
    // the last row would show no popup.
    const std::pair<QString, QString> notices[] = {
        {"removeFromPayedTrans", "PopUpNoMoneyPriceTrans"},
        {"changePriceTrans", "PopUpAcceptChangePriceTranslate"},
        {"noManeyForViewPorn", noCoinsNotice("not_enough_coins_to_see_porn"_key)},
        {"noManeyForPorn", noCoinsNotice("not_enough_coins_to_broadcast_porn"_key)},
        {"updateCameraBanTime", "PopUpCamBan"},
        {"onNoMoneyForLock", "QXPopUpNoMoneyForLock"},
        {"onAddMeInvite", "QXPopupAddMeInvite"},
        {"onQuestSubCam", "QXPopUpAcceptSubCam"},
        {"onUnquestSubCam", "QXPopupAddMeInvite"},
        {"onMeQuestSubCam", "QXPopUpWaitResponseSubCam"},
        {"onMeUnquestSubCam", u"Ольга"_s + notice("does_not_allow_you_to_add_camera"_key)},
        {R"(addChatRoom {"id": "#olga", "title": "Ольга"})",
         u"Ольга"_s + notice("does_not_allow_you_to_add_camera"_key)},
        {"onRemoveMeInvite", "QXPopupRemoveMeInvite"},
    };
    for (const auto &[announcement, popup] : notices) {
        announce(u"member "_s + announcement);
        EXPECT_EQ(shown(), popup) << announcement.toStdString();
    }

    // These two are checked by the state they leave in me(), not by a popup.
    for (const QString &announcement : {u"onLock"_s, u"onAddInvite"_s})
        announce(u"member "_s + announcement);
    EXPECT_TRUE(me().lock());
    EXPECT_EQ(me().invites().keys(), QStringList{account(u"olga"_s).id});
    announce(u"member onRemoveInvite"_s);
    EXPECT_EQ(me().invites().size(), 0);
}

TEST_F(TelevisionService, TheRequesterHearsTheAnswerToASubCameraRequest)
{
    signInAs(u"member"_s);
    Peer &requester = join(u"vip"_s);
    for (const bool accepts : {true, false}) {
        announce(uR"(member onQuestSubCam "@vip")"_s);
        QXPopUpAcceptSubCam *request = current<QXPopUpAcceptSubCam>();
        ASSERT_TRUE(request);
        // Merely hiding the request has to reach the requester as a refusal, with false after the
        // nick.
        accepts ? request->accept() : request->hide();
        settle();
        EXPECT_EQ(requester.takeLast(u"onMeUnquestSubCam"_s), Value::list({me().nick(), accepts}));
    }

    announce(uR"(member onQuestSubCam "@vip")"_s);
    // The true marks the requester's own withdrawal, which has to close the request on the
    // member's screen.
    requester.call(u"unquestSubCam"_s, me().id(), true);
    settle();
    EXPECT_EQ(shown(), "");
}

} // namespace
