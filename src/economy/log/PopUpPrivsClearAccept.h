#pragma once

#include "economy/Rates.h"
#include "ui/popup/QXPopup.h"

/// Confirms the paid clearing of the signed-in user's private-message log.
class PopUpPrivsClearAccept : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    Q_PROPERTY(int price READ price CONSTANT)
    /// The request has gone out, and is not sent twice.
    OBSERVABLE(bool, busy, setBusy)

public:
    static int price() { return Rates::clearPrivs; }

    Q_INVOKABLE void clear();
};
