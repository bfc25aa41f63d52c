#pragma once

#include "community/king/CrownBox.h"

/// The board of the king's election.
class BoxKing : public CrownBox
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are built by their popup")

public:
    BoxKing()
        : CrownBox(Crown::King)
    {
    }
};
