#pragma once

#include "community/rec/PopUpRec.h"

/// Praises a user.
class PopUpAddRec : public PopUpRec
{
    Q_OBJECT

public:
    PopUpAddRec()
        : PopUpRec(true)
    {
    }
};
