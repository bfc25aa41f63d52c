#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/PagedPopup.h"

/// Four logs of one user, on the tabs "money", "reals", "realsOut" and "logins".
class PopUpLog : public PagedPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)

public:
    PopUpLog();

protected:
    std::shared_ptr<PopupPage> makePage(const QString &tab) override;
};
