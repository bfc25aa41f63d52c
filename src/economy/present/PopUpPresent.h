#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/PagedPopup.h"

/// The present shop: what can be given to a user, on the tab "presents", and what they have, on "userPresents".
class PopUpPresent : public PagedPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)

public:
    PopUpPresent();

protected:
    std::shared_ptr<PopupPage> makePage(const QString &tab) override;
};
