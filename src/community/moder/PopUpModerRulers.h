#pragma once

#include "community/ElectionRules.h"
#include "ui/popup/QXPopup.h"

/// The rules of the police election, and the button with which the user stands in it.
class PopUpModerRulers : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    Q_PROPERTY(int price READ price CONSTANT)
    /// One rule to a line.
    Q_PROPERTY(QString rules READ rules CONSTANT)

public:
    static constexpr int price() { return ElectionRules::nominationPrice; }
    static QString rules();

    /// Closes the popup without waiting for the reply, once the request has left.
    Q_INVOKABLE void nominate();
};
