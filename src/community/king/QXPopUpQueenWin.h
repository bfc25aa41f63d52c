#pragma once

#include "community/king/CrownWinPopup.h"

/// Announces the new queen.
class QXPopUpQueenWin : public CrownWinPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    QXPopUpQueenWin()
        : CrownWinPopup(Crown::Queen)
    {
    }
};
