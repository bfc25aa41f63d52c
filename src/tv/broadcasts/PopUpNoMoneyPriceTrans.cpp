/*
 * Entering again closes the notice and then asks to play the kept camera id, while opening the
 * reals popup does not hide the notice.
 */
#include "tv/broadcasts/PopUpNoMoneyPriceTrans.h"

#include "core/QX.h"
#include "economy/real/PopUpBuyReal.h"
#include "ui/popup/QXPopuper.h"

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

void PopUpNoMoneyPriceTrans::openReals()
{
    QX::app().popuper().open<PopUpBuyReal>();
}

#include "moc_PopUpNoMoneyPriceTrans.cpp"
