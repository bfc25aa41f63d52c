/*
 * Quotes the bail and the remaining ban of the user this popup holds, and sends the payment. Both
 * figures are computed on each read from that user's ban time, so termsChanged has to announce the
 * changes behind them.
 */
#include "community/ban/PopUpUnban.h"

#include "chat/QXChat.h"
#include "chat/QXChatMessage.h"
#include "community/Tariff.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"
#include "utils/TimeUtils.h"

using namespace reply;

// The user must be set by now, as their signal is connected here. The moderators matter because
// the price depends on whether the payer is one.
void PopUpUnban::created()
{
    connect(user().get(), &QXUser::banTimeChanged, this, &PopUpUnban::termsChanged);
    connect(&QX::app(), &QX::moderatorsChanged, this, &PopUpUnban::termsChanged);
}

int PopUpUnban::price() const
{
    const QX &app = QX::app();
    return Tariff::bailForAnother(user()->banTime(), app.isModerator(app.me().id()));
}

QString PopUpUnban::timeLeft() const
{
    return TimeUtils::getFormatTime(user()->banTime());
}

void PopUpUnban::buy()
{
    // Replies 1, 2, 3, 8 and 9 are refusals; any other reply closes the popup and runs
    // announceBail.
    const Handler onUnban{
        {1, text("member_is_free_already"_key)},
        {2, noCoins},
        {3, text("it_is_unable_to_deposit_a_pledge_for_yourself"_key)},
        {{8, 9}, guest},
        {otherwise, closes(this), keep(this, &PopUpUnban::announceBail)},
    };
    QX::app().connector().call("unban", onUnban, user()->id());
}

void PopUpUnban::announceBail() const
{
    QX::app().chat().addToCurrentRoom(
        QXChatMessage(user(), Str::getBase("somebody_bailed_out"_key), QXChatMessage::MSG_SYSTEM));
}

#include "moc_PopUpUnban.cpp"
