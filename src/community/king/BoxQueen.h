#pragma once

#include "community/king/CrownBox.h"

/// The board of the queen's election.
class BoxQueen : public CrownBox
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are built by their popup")

public:
    BoxQueen()
        : CrownBox(Crown::Queen)
    {
    }
};
