// The server's callbacks about members' broadcasts, sub-cameras, invitations and the room lock.

#include "chat/QXChat.h"
#include "chat/menu/QXMenuShower.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/translator/QXTranslatorClient.h"
#include "core/user/QXUser.h"
#include "core/user/QXUserMe.h"
#include "tv/QXLayout.h"
#include "tv/broadcasts/PopUpAcceptChangePriceTranslate.h"
#include "tv/broadcasts/PopUpCamBan.h"
#include "tv/broadcasts/PopUpNoMoneyPriceTrans.h"
#include "tv/broadcasts/QXPopUpAcceptSubCam.h"
#include "tv/broadcasts/QXPopUpNoMoneyForLock.h"
#include "tv/broadcasts/QXPopUpWaitResponseSubCam.h"
#include "tv/broadcasts/QXPopupAddMeInvite.h"
#include "tv/broadcasts/QXPopupRemoveMeInvite.h"
#include "ui/popup/QXPopuper.h"
#include "utils/Str.h"
#include "utils/WordUtils.h"

namespace {

// Rounds up to whole minutes, so a short ban is not shown as zero: 1 second gives 1 minute, 60
// seconds give 1 and 61 seconds give 2. The word form is chosen from the rounded number.
QString cameraBanLine(std::chrono::seconds length)
{
    const int minutes = int(std::chrono::ceil<std::chrono::minutes>(length).count());
    return Str::getBase("banned_your_camera_to"_key) + u' '
           + WordUtils::getFullCorrectWord(minutes, WordUtils::minuteForms());
}

} // namespace

QXTranslatorClient::Callbacks QXTranslatorClient::broadcastCallbacks()
{
    return {
        {"removeFromPayedTrans", &Self::removeFromPayedTrans},
        {"changePriceTrans", &Self::changePriceTrans},
        {"noManeyForViewPorn", &Self::noManeyForViewPorn},
        {"noManeyForPorn", &Self::noManeyForPorn},
        {"updateCameraBanTime", &Self::updateCameraBanTime},
        {"onQuestSubCam", &Self::onQuestSubCam},
        {"onMeQuestSubCam", &Self::onMeQuestSubCam},
        {"onUnquestSubCam", &Self::onUnquestSubCam},
        {"onMeUnquestSubCam", &Self::onMeUnquestSubCam},
        {"onAddMeInvite", &Self::onAddMeInvite},
        {"onRemoveMeInvite", &Self::onRemoveMeInvite},
        {"onAddInvite", &Self::onAddInvite},
        {"onRemoveInvite", &Self::onRemoveInvite},
        {"onLock", &Self::onLock},
        {"onNoMoneyForLock", &Self::onNoMoneyForLock},
    };
}

// Takes the user back to the camera list, with a popup that names the broadcast and its price.
void QXTranslatorClient::removeFromPayedTrans(const QString &broadcastId, int price)
{
    QX::app().popuper().open<PopUpNoMoneyPriceTrans>(broadcastId, price);
    QX::app().showCamList();
}

void QXTranslatorClient::changePriceTrans(const QXUserPtr &broadcaster, int price, bool ask)
{
    QX &app = QX::app();
    // The question is put only for a positive price, when the server asks for it, and to viewers
    // other than the broadcaster. A call with ask set and price 0 therefore changes nothing on
    // screen.
    if (!ask || price <= 0 || app.isMe(broadcaster->id()))
        return;
    app.popuper().open<PopUpAcceptChangePriceTranslate>(broadcaster, price);
    app.showCamList();
}

// Switches the layout to camera selection directly, where noManeyForPorn goes through showCamList;
// both then show the shortage of coins with a text of their own.
void QXTranslatorClient::noManeyForViewPorn()
{
    QX::app().qxlayout().setState(QXLayout::SelectCam);
    QX::app().showNoMoney(Str::direct("not_enough_coins_to_see_porn"_key));
}

void QXTranslatorClient::noManeyForPorn()
{
    QX::app().showCamList();
    QX::app().showNoMoney(Str::direct("not_enough_coins_to_broadcast_porn"_key));
}

void QXTranslatorClient::updateCameraBanTime(int seconds, bool banned, const QXUserPtr &banUser)
{
    // A call with banned false ends here, and its seconds are not used.
    if (!banned)
        return;
    QX &app = QX::app();
    app.showCamList();
    // The chat line gets rounded minutes and the popup the exact seconds. For 90 seconds the line
    // says 2 minutes, while the popup receives 90.
    app.addSystemMessage(cameraBanLine(std::chrono::seconds(seconds)), banUser);
    app.popuper().open<PopUpCamBan>(banUser, seconds);
}

// Requests from users on the ignore list are dropped without a popup or an answer from this
// method.
void QXTranslatorClient::onQuestSubCam(const QXUserPtr &requester)
{
    if (!QX::app().me().ignoreSubCams().contains(requester->id()))
        QX::app().popuper().open<QXPopUpAcceptSubCam>(requester);
}

void QXTranslatorClient::onMeQuestSubCam(const QXUserPtr &awaited)
{
    QX::app().popuper().open<QXPopUpWaitResponseSubCam>(awaited);
}

// The id is compared so that a withdrawn request closes only its own popup. If the current popup
// is of another class, or shows another requester, it stays open.
void QXTranslatorClient::onUnquestSubCam(const QString &requesterId)
{
    QXPopuper &popuper = QX::app().popuper();
    if (const auto *request = popuper.current<QXPopUpAcceptSubCam>(); request && request->user()->id() == requesterId)
        popuper.hide();
}

void QXTranslatorClient::onMeUnquestSubCam(const QString &nick, bool accepted)
{
    // The waiting popup goes away on either answer; a message follows only on a refusal, since
    // acceptance needs no explanation here.
    QX::app().popuper().hideByClass<QXPopUpWaitResponseSubCam>();
    if (!accepted)
        QX::app().showSystemPopUp(QXUser::shownNick(nick) + Str::direct("does_not_allow_you_to_add_camera"_key));
}

void QXTranslatorClient::onAddMeInvite(const QXUserPtr &inviter)
{
    QX &app = QX::app();
    // Rooms are looked up by the inviter's id, so an invitation to a room that is already open is
    // not offered again.
    if (!app.me().ignoreInvites().contains(inviter->id()) && !app.chat().isRoom(inviter->id()))
        app.popuper().open<QXPopupAddMeInvite>(inviter);
}

// The two checks are independent. The popup depends on the inviter's room being open in the chat,
// the return to camera selection on transKey naming the inviter, and both may apply to one call.
void QXTranslatorClient::onRemoveMeInvite(const QXUserPtr &inviter)
{
    QX &app = QX::app();
    if (app.chat().isRoom(inviter->id()))
        app.popuper().open<QXPopupRemoveMeInvite>(inviter);
    if (app.config().transKey() == inviter->id())
        app.qxlayout().setState(QXLayout::SelectCam);
}

// The open menu is hidden even when the invites are not changed.
void QXTranslatorClient::onAddInvite(const QString &userId)
{
    QX::app().menuShower().hide();
    // With no invite list held, there is nothing to add to, and none is created. Otherwise set
    // gives the changed list, which must be handed to setInvites to take effect. onRemoveInvite
    // follows the same pattern.
    if (QXUserMe &me = QX::app().me(); !me.invites().isNone())
        me.setInvites(me.invites().set(userId, true));
}

void QXTranslatorClient::onRemoveInvite(const QString &userId)
{
    QX::app().menuShower().hide();
    if (QXUserMe &me = QX::app().me(); !me.invites().isNone())
        me.setInvites(me.invites().remove(userId));
}

// Replaces the whole invite list along with the lock, so the single changes made by onAddInvite
// and onRemoveInvite start from what came here.
void QXTranslatorClient::onLock(bool locked, const Value &invites)
{
    QX::app().me().setLock(locked);
    QX::app().me().setInvites(invites);
}

void QXTranslatorClient::onNoMoneyForLock()
{
    QX::app().popuper().open<QXPopUpNoMoneyForLock>();
}
