#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/QXPopup.h"

/// Asks the owner of a legion, which the texts call a studio, before a member is expelled from it.
class PopUpLegionOutLegionUser : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)

public:
    /// Closes the popup without waiting for the reply, once the request has left.
    Q_INVOKABLE void expel();
};
