#pragma once

#include "ui/popup/QXPopup.h"

/// Says that the user has too few reals, and leads to their hub.
class PopUpNoReals : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    /// Covers this popup, which comes back afterwards.
    Q_INVOKABLE static void openHub();
};
