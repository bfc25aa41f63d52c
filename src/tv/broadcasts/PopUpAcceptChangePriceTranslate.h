#pragma once

#include "tv/broadcasts/BroadcastNotice.h"

/// Says that a broadcaster has changed the price of their broadcast, and offers to enter it again at the new one.
class PopUpAcceptChangePriceTranslate : public BroadcastNotice
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    /// In reals.
    OBSERVABLE(int, price, setPrice)

public:
    PopUpAcceptChangePriceTranslate(QXUserPtr broadcaster, int price);

    /// The server takes the payment by itself.
    Q_INVOKABLE void enterAgain();
};
