#include "tv/broadcasts/PopUpNoMoneyPriceTrans.h"

#include "core/QX.h"

PopUpNoMoneyPriceTrans::PopUpNoMoneyPriceTrans(QString camId, int price)
    : m_camId(std::move(camId))
    , m_price(price)
{
}

void PopUpNoMoneyPriceTrans::enterAgain()
{
    hide();
    QX::app().needPlay(camId());
}

void PopUpNoMoneyPriceTrans::openReals() {}

#include "moc_PopUpNoMoneyPriceTrans.cpp"
