/*
 * Sends the cast of one effect to the server and decides where the popup leads afterwards: hide()
 * returns to the list of effects, while a purchase that was sent does not.
 */
#include "community/effects/PopUpBuyEffect.h"

#include "chat/menu/UserPopups.h"
#include "community/effects/PopUpEffects.h"
#include "core/translator/QXTranslator.h"
#include "utils/TimeUtils.h"

using namespace reply;

void PopUpBuyEffect::buy()
{
    const Handler onUseEffect{
        {1, text("this_enchant_not_exist"_key)},
        {2, noCoins},
        {3, text("it_is_unable_to_enchant_policeman"_key)},
        {4, text("it_is_unable_to_enchant_admin"_key)},
        {5, text("member_is_not_in_chat_now"_key)},
        {7, text("it_is_unable_to_enchant_when_banned"_key)},
        {{8, 9}, guest},
        {10, text("this_magic_available_only_to_sheriff"_key)},
        {lost, comesBack(this)},
    };
    const bool isSent = QX::app().connector().call("useEffect", onUseEffect, effect()->id(), user()->id());
    // The base hide() is named to bypass this class's own, which would open the list again.
    if (isSent)
        QXPopup::hide();
}

QString PopUpBuyEffect::getDurationText(int seconds)
{
    return Str::getBase("for_duration"_key).arg(TimeUtils::getTimeStr(seconds));
}

void PopUpBuyEffect::hide()
{
    // Without this check, hiding a popup that is off the display would open the list.
    if (!onDisplay())
        return;
    const QXUserPtr target = user();
    QXPopup::hide();
    showWithUser<PopUpEffects>(target);
}

#include "moc_PopUpBuyEffect.cpp"
