#pragma once

#include "ui/popup/QXPopup.h"

/// Files a request to pay the user's reals out to an account.
class PopUpPayRequest : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    /// The account goes to the server exactly as it was typed.
    Q_INVOKABLE void send(const QString &account);
};
