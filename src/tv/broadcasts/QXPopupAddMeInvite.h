#pragma once

#include "tv/broadcasts/BroadcastNotice.h"

/// A member's invitation into their locked room, whose id is the member's own.
class QXPopupAddMeInvite : public BroadcastNotice
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    using BroadcastNotice::BroadcastNotice;

    /// If the user is refused, the invitation waits beneath the refusal.
    Q_INVOKABLE void watch();
    /// Closes this invitation and keeps all later ones of the same member away.
    Q_INVOKABLE void ignore();
};
