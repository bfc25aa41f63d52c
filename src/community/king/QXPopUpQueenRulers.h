#pragma once

#include "ui/popup/QXPopup.h"

/// The rules of the king's and the queen's elections.
class QXPopUpQueenRulers : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
};
