#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/PagedPopup.h"

class BuyPresentsLayout;

/// The present shop: what can be given to a user, on the tab "presents", and what they have, on "userPresents".
class PopUpPresent : public PagedPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)

public:
    PopUpPresent();

    /// Null until the shop is displayed.
    BuyPresentsLayout *presentsLayout() const;

protected:
    std::shared_ptr<PopupPage> makePage(const QString &tab) override;
};
