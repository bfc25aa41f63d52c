#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/QXPopup.h"

/// A popup about something that another user has done around a broadcast.
class BroadcastNotice : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)

public:
    explicit BroadcastNotice(QXUserPtr user) { setUser(std::move(user)); }
};
