#pragma once

#include "tv/broadcasts/BroadcastNotice.h"

/// Says that a member has taken back the invitation into their room.
class QXPopupRemoveMeInvite : public BroadcastNotice
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    using BroadcastNotice::BroadcastNotice;
};
