/*
 * Keeps the broadcaster and the new price; entering again closes the notice, then asks to play the
 * broadcaster's user id.
 */
#include "tv/broadcasts/PopUpAcceptChangePriceTranslate.h"

#include "core/QX.h"

PopUpAcceptChangePriceTranslate::PopUpAcceptChangePriceTranslate(QXUserPtr broadcaster, int price)
    : BroadcastNotice(std::move(broadcaster))
    , m_price(price)
{
}

void PopUpAcceptChangePriceTranslate::enterAgain()
{
    hide();
    QX::app().needPlay(user()->id());
}

#include "moc_PopUpAcceptChangePriceTranslate.cpp"
