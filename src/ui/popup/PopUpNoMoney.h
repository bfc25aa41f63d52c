#pragma once

#include "ui/popup/QXPopup.h"

/// Tells the user what the coins do not suffice for.
class PopUpNoMoney : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE(QString, descr, setDescr)

public:
    explicit PopUpNoMoney(const QString &descr);
};
