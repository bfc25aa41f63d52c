#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/QXPopup.h"

/// Names the winners of a police election, four at most.
class PopUpModerWin : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, moderator1, setModerator1)
    OBSERVABLE_SHARED(QXUser, moderator2, setModerator2)
    OBSERVABLE_SHARED(QXUser, moderator3, setModerator3)
    OBSERVABLE_SHARED(QXUser, moderator4, setModerator4)

public:
    /// Takes the server's list or record of user records. A place without one stays empty.
    explicit PopUpModerWin(const Value &winners);
};
