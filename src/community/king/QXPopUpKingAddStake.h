#pragma once

#include "community/king/StakePopup.h"

/// Stakes on a candidate for king.
class QXPopUpKingAddStake : public StakePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    QXPopUpKingAddStake()
        : StakePopup(Crown::King)
    {
    }
};
