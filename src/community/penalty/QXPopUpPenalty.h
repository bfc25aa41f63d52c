#pragma once

#include "ui/popup/QXPopup.h"

/// Sells the five penalties, each of which costs the punished user some fame.
class QXPopUpPenalty : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE(QString, userId, setUserId)

public:
    Q_INVOKABLE static int getPrice(int penaltyType);
    Q_INVOKABLE static int getFame(int penaltyType);

    Q_INVOKABLE void punish(int penaltyType);
};
