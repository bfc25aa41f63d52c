/*
 * Quotes the price of lifting an effect and sends the request, which names neither user nor
 * effect. The popup closes once the request is sent, and a lost one brings it back; replies 1 and
 * 2 are refusals.
 */
#include "community/effects/PopUpClearEffect.h"

#include "community/Tariff.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"

using namespace reply;

int PopUpClearEffect::getPrice(int effectPrice, bool onlyModer)
{
    return Tariff::clearingPrice(effectPrice, onlyModer);
}

void PopUpClearEffect::buy()
{
    const bool isSent = QX::app().connector().call("clearEffect", {
                                                                      {1, text("you_are_not_enchanted"_key)},
                                                                      {2, noCoins},
                                                                      {lost, comesBack(this)},
                                                                  });
    if (isSent)
        hide();
}

#include "moc_PopUpClearEffect.cpp"
