#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/QXPopup.h"

/// The result of a reveal: the anonymous user, and the account behind them.
class PopUpUserAnonimInfo : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)
    OBSERVABLE_SHARED(QXUser, baseUser, setBaseUser)
};
