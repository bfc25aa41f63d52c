#include "community/ban/QXPopupOutBan.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"

void QXPopupOutBan::buy()
{
    QX::app().connector().call("outBan", {{false, reply::noCoins}});
    hide();
}

void QXPopupOutBan::addedToDisplay()
{
    m_banWatch = connect(&QX::app().me(), &QXUser::banTimeChanged, this, &QXPopupOutBan::followBanTime);
    followBanTime();
}

void QXPopupOutBan::removedFromDisplay()
{
    disconnect(m_banWatch);
}

void QXPopupOutBan::followBanTime()
{
    if (const int banTime = QX::app().me().banTime(); banTime > 0)
        setMoney(QXUser::getUnbanPrice(banTime));
    else
        hide();
}

#include "moc_QXPopupOutBan.cpp"
