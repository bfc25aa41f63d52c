/*
 * Keeps the bail in step with the signed-in user's ban while the popup is shown, and sends the
 * payment.
 */
#include "community/ban/QXPopupOutBan.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"

void QXPopupOutBan::buy()
{
    const bool isSent =
        QX::app().connector().call("outBan", {{false, reply::noCoins}, {reply::lost, reply::comesBack(this)}});
    if (isSent)
        hide();
}

// The signal reports changes only, so the present ban time is also applied directly; a ban that is
// already over closes the popup at once.
void QXPopupOutBan::addedToDisplay()
{
    const QXUser &me = QX::app().me();
    m_banWatch = connect(&me, &QXUser::banTimeChanged, this, [this, &me] { setBanTime(me.banTime()); });
    setBanTime(me.banTime());
}

void QXPopupOutBan::removedFromDisplay()
{
    disconnect(m_banWatch);
}

void QXPopupOutBan::setBanTime(int seconds)
{
    if (seconds > 0)
        setMoney(QXUser::getUnbanPrice(seconds));
    else
        hide();
}

#include "moc_QXPopupOutBan.cpp"
