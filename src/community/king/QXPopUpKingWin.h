/*
 * Fixes the crown of the shared winner popup to the king, so isKing() is true.
 */
#pragma once

#include "community/king/CrownWinPopup.h"

/// Announces the new king.
class QXPopUpKingWin : public CrownWinPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    QXPopUpKingWin()
        : CrownWinPopup(Crown::King)
    {
    }
};
