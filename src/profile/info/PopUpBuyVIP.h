#pragma once

#include "ui/popup/QXPopup.h"

/// Tells the user what the VIP status gives, and how long theirs still lasts.
class PopUpBuyVIP : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
};
