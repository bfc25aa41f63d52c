#pragma once

#include "ui/popup/QXPopup.h"

/// Says that the user's coins do not suffice to keep their own room locked.
class QXPopUpNoMoneyForLock : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
};
