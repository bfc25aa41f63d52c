#pragma once

#include "community/king/StakePopup.h"

/// Stakes on a candidate for queen.
class QXPopUpQueenAddStake : public StakePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    QXPopUpQueenAddStake()
        : StakePopup(Crown::Queen)
    {
    }
};
