#pragma once

#include "ui/popup/QXPopup.h"

/// Converts some of the user's reals into coins.
class PopUpRealsToMoney : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    /// Sends the whole part of the number that the text spells, or 0. The server does all the checking.
    Q_INVOKABLE void convert(const QString &typed);
};
