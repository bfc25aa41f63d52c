/*
 * Lists the popup classes together with a function for each that makes one filled with forged
 * data. The list in popupKinds() names the class and, where its constructor takes arguments, the
 * helpers that forge them. kind() turns such an entry into a name and a plain function; when
 * called, that function constructs the popup and then passes it to prepare(), which calls those
 * setters out of a fixed set that the class has. Nothing is forged or constructed until a caller
 * uses the function with its forger.
 */
#include "hostile/Popups.h"

#include "chat/composer/PopUpSendMessage.h"
#include "chat/nick/QXPopUpChangeNick.h"
#include "community/ban/PopUpUnban.h"
#include "community/ban/QXPopupBan.h"
#include "community/ban/QXPopupOutBan.h"
#include "community/effects/EffectsTable.h"
#include "community/effects/PopUpBuyEffect.h"
#include "community/effects/PopUpClearEffect.h"
#include "community/effects/PopUpEffects.h"
#include "community/king/PopUpKings.h"
#include "community/king/QXPopUpKingAddStake.h"
#include "community/king/QXPopUpKingWin.h"
#include "community/king/QXPopUpQueenAddStake.h"
#include "community/king/QXPopUpQueenRulers.h"
#include "community/king/QXPopUpQueenWin.h"
#include "community/legions/PopUpLegionOutLegionUser.h"
#include "community/moder/PopUpCompetitionModerator.h"
#include "community/moder/PopUpModerList.h"
#include "community/moder/PopUpModerRulers.h"
#include "community/moder/PopUpModerWin.h"
#include "community/moder/PopUpModeratorRemoveByRec.h"
#include "community/penalty/QXPopUpPenalty.h"
#include "community/rec/PopUpAddRec.h"
#include "community/rec/PopUpRemoveRec.h"
#include "core/QX.h"
#include "core/guest/PopUpStopToGuest.h"
#include "core/reg/PopUpLogin.h"
#include "core/reg/PopUpReg.h"
#include "core/user/QXUser.h"
#include "economy/log/PopUpLog.h"
#include "economy/log/PopUpPrivs.h"
#include "economy/log/PopUpPrivsClearAccept.h"
#include "economy/present/PopUpPresent.h"
#include "economy/real/PopUpBuyReal.h"
#include "economy/real/PopUpNoReals.h"
#include "economy/real/PopUpPayRequest.h"
#include "economy/real/PopUpRealsToMoney.h"
#include "hostile/Forger.h"
#include "platform/Shared.h"
#include "profile/PopUpMeUserInfo.h"
#include "profile/admin/PopUpUserEdit.h"
#include "profile/admin/QXPopUpUserInfo.h"
#include "profile/friends/QXPopUpRemoveFriendAccept.h"
#include "profile/info/PopUpBuyVIP.h"
#include "profile/info/PopUpShowAnonim.h"
#include "profile/info/PopUpUserAnonimInfo.h"
#include "profile/info/PopUpUserInfo.h"
#include "profile/mail/QXMailModel.h"
#include "profile/mail/QXPopUpWriteMail.h"
#include "profile/mail/QXpopUpReadMail.h"
#include "profile/pet/PetModel.h"
#include "profile/pet/PopUpPetUnAppendAccept.h"
#include "tv/broadcasts/PopUpAcceptChangePriceTranslate.h"
#include "tv/broadcasts/PopUpCamBan.h"
#include "tv/broadcasts/PopUpNoMoneyPriceTrans.h"
#include "tv/broadcasts/QXPopUpAcceptSubCam.h"
#include "tv/broadcasts/QXPopUpNoMoneyForLock.h"
#include "tv/broadcasts/QXPopUpWaitResponseSubCam.h"
#include "tv/broadcasts/QXPopupAddMeInvite.h"
#include "tv/broadcasts/QXPopupRemoveMeInvite.h"
#include "tv/program/PopUpTVProgram.h"
#include "tv/quality/PopUpNoVIPNoQuality.h"
#include "tv/shell/PopUpMainMenu.h"
#include "tv/shell/PopUpNeedYourVote.h"
#include "tv/shell/PopUpStart.h"
#include "tv/tvchannels/PopUpNoTVChannelLevel.h"
#include "ui/popup/PopUpNoMoney.h"
#include "ui/popup/PopUpSystem.h"

using namespace Qt::StringLiterals;

namespace {

// Asks the forger anew on each call, so a popup that takes both a user and a queen gets two that
// were made separately.
QXUserPtr anyUser(Forger &forger)
{
    return QXUser::createFromFMS(forger.make(u"user"_s));
}

// Stays a Value, unlike the result of anyUser(), and serves as the one constructor argument of
// PopUpModerWin.
Value anyUsers(Forger &forger)
{
    return forger.make(u"users"_s);
}

QString anyId(Forger &forger)
{
    return forger.text(u"id"_s);
}

QString anyText(Forger &forger)
{
    return forger.text(u"text"_s);
}

// Makes the second constructor argument of the popups that take a user or an id together with a
// number.
int anyNumber(Forger &forger)
{
    return forger.make(u"number"_s).toInt();
}

/// Sets whatever an opener would.
template <typename Popup>
void prepare([[maybe_unused]] Popup &popup, [[maybe_unused]] Forger &forger)
{
    // The test is made at compile time for each class, and inherited setters count as well. It
    // needs a name whose address can be taken: a setter that is overloaded or not accessible is
    // passed over without an error, and the popup then goes without that value. A setter under a
    // new name needs a branch of its own here.
    if constexpr (requires { &Popup::setUser; })
        popup.setUser(anyUser(forger));
    if constexpr (requires { &Popup::setUserId; })
        popup.setUserId(anyId(forger));
    if constexpr (requires { &Popup::setBaseUser; })
        popup.setBaseUser(anyUser(forger));
    if constexpr (requires { &Popup::setQueen; })
        popup.setQueen(anyUser(forger));
    // Letters and pets go through the same createFromFMS() step as users, so the popup gets a
    // model object built from the forged value and not the value itself.
    if constexpr (requires { &Popup::setMail; })
        popup.setMail(QXMailModel::createFromFMS(forger.make(u"letter"_s)));
    if constexpr (requires { &Popup::setPet; })
        popup.setPet(PetModel::createFromFMS(forger.make(u"pet"_s)));
    // The one value here that is not forged: it comes from the application's own table, which must
    // therefore hold an effect by the time such a popup is made.
    if constexpr (requires { &Popup::setEffect; })
        popup.setEffect(QX::app().effectsTable().hash().first());
}

/// Each of `arguments` makes up one argument of the popup's constructor.
template <typename Popup, auto... arguments>
PopupKind kind()
{
    // The helpers are template arguments and not captures, so the lambda captures nothing and
    // converts to the plain function pointer that PopupKind::make is. The name comes from the
    // class's meta-object: a popup class without Q_OBJECT would be listed under the name of its
    // base.
    return {Popup::staticMetaObject.className(), [](Forger &forger) -> std::shared_ptr<QXPopup> {
                // Calls each helper with the forger, in the order of the constructor's parameters:
                // kind<PopUpCamBan, anyUser, anyNumber>() makes a PopUpCamBan of anyUser(forger)
                // and anyNumber(forger).
                const auto popup = makeShared<Popup>(arguments(forger)...);
                // Runs before the popup is handed out, so whoever shows it finds the setters
                // already called.
                prepare(*popup, forger);
                return popup;
            }};
}

} // namespace

QList<PopupKind> popupKinds()
{
    // A test in ProtocolTest.cpp compares these names with the classes declared in the sources. A
    // new popup class needs exactly one entry, and a class that others come to derive from has to
    // leave the list. Helpers must match the constructor in number, order and type, or the entry
    // does not compile.
    return {
        kind<PopUpSendMessage>(),
        kind<QXPopUpChangeNick>(),
        kind<PopUpUnban>(),
        kind<QXPopupBan>(),
        kind<QXPopupOutBan>(),
        kind<PopUpBuyEffect>(),
        kind<PopUpClearEffect>(),
        kind<PopUpEffects>(),
        kind<PopUpKings>(),
        kind<QXPopUpKingAddStake>(),
        kind<QXPopUpKingWin>(),
        kind<QXPopUpQueenAddStake>(),
        kind<QXPopUpQueenRulers>(),
        kind<QXPopUpQueenWin>(),
        kind<PopUpLegionOutLegionUser>(),
        kind<PopUpCompetitionModerator>(),
        kind<PopUpModerList>(),
        kind<PopUpModerRulers>(),
        kind<PopUpModerWin, anyUsers>(),
        kind<PopUpModeratorRemoveByRec>(),
        kind<QXPopUpPenalty>(),
        kind<PopUpAddRec>(),
        kind<PopUpRemoveRec>(),
        kind<PopUpStopToGuest>(),
        kind<PopUpLogin>(),
        kind<PopUpReg>(),
        kind<PopUpLog>(),
        kind<PopUpPrivs>(),
        kind<PopUpPrivsClearAccept>(),
        kind<PopUpPresent>(),
        kind<PopUpBuyReal>(),
        kind<PopUpNoReals>(),
        kind<PopUpPayRequest>(),
        kind<PopUpRealsToMoney>(),
        kind<PopUpMeUserInfo>(),
        kind<PopUpUserEdit>(),
        kind<QXPopUpUserInfo>(),
        kind<QXPopUpRemoveFriendAccept>(),
        kind<PopUpBuyVIP>(),
        kind<PopUpShowAnonim>(),
        kind<PopUpUserAnonimInfo>(),
        kind<PopUpUserInfo>(),
        kind<QXPopUpWriteMail>(),
        kind<QXpopUpReadMail>(),
        kind<PopUpPetUnAppendAccept>(),
        kind<PopUpAcceptChangePriceTranslate, anyUser, anyNumber>(),
        kind<PopUpCamBan, anyUser, anyNumber>(),
        kind<PopUpNoMoneyPriceTrans, anyId, anyNumber>(),
        kind<QXPopUpAcceptSubCam, anyUser>(),
        kind<QXPopUpNoMoneyForLock>(),
        kind<QXPopUpWaitResponseSubCam, anyUser>(),
        kind<QXPopupAddMeInvite, anyUser>(),
        kind<QXPopupRemoveMeInvite, anyUser>(),
        kind<PopUpTVProgram>(),
        kind<PopUpNoVIPNoQuality>(),
        kind<PopUpMainMenu>(),
        kind<PopUpNeedYourVote>(),
        kind<PopUpStart>(),
        kind<PopUpNoTVChannelLevel, anyId>(),
        kind<PopUpNoMoney, anyText>(),
        kind<PopUpSystem, anyText>(),
    };
}
