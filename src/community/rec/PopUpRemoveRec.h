#pragma once

#include "community/rec/PopUpRec.h"

/// Complains about a user.
class PopUpRemoveRec : public PopUpRec
{
    Q_OBJECT

public:
    PopUpRemoveRec()
        : PopUpRec(false)
    {
    }
};
