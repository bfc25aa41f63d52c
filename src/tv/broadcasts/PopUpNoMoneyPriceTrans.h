#pragma once

#include "ui/popup/QXPopup.h"

/// Says that the user's reals ran out in a paid broadcast, and offers to enter it again or to see to the reals.
class PopUpNoMoneyPriceTrans : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE(QString, camId, setCamId)
    /// In reals.
    OBSERVABLE(int, price, setPrice)
    /// The reals did not even suffice to begin watching.
    OBSERVABLE(bool, isStart, setIsStart)

public:
    PopUpNoMoneyPriceTrans(QString camId, int price);

    /// The server takes the payment by itself.
    Q_INVOKABLE void enterAgain();
    /// Covers this notice, which comes back afterwards.
    Q_INVOKABLE static void openReals();
};
