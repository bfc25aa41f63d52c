#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/QXPopup.h"

/// Asks before a friend is removed. The lists change only when the server calls back.
class QXPopUpRemoveFriendAccept : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)

public:
    QXPopUpRemoveFriendAccept();

    Q_INVOKABLE void accept();
};
