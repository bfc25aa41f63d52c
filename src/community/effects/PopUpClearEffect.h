#pragma once

#include "ui/popup/QXPopup.h"

/// Lets the signed-in user pay to be rid of the effect cast on them.
class PopUpClearEffect : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    Q_INVOKABLE static int getPrice(int effectPrice, bool onlyModer);
    Q_INVOKABLE void buy();
};
