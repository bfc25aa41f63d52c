#pragma once

#include "ui/popup/QXPopup.h"

/// Lets the signed-in user pay their own bail. It follows the ban while it is on display, and closes when that is over.
class QXPopupOutBan : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    /// The bail.
    OBSERVABLE(int, money, setMoney)

public:
    Q_INVOKABLE void buy();

protected:
    void addedToDisplay() override;
    void removedFromDisplay() override;

private:
    void setBanTime(int seconds);

    QMetaObject::Connection m_banWatch;
};
