#pragma once

#include "core/user/QXUser.h"

/// Lets rows and links open the popups of the king's and the queen's elections.
class CrownPopups : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static void showRules();
    Q_INVOKABLE static void showKingStake(QXUser *candidate);
    Q_INVOKABLE static void showQueenStake(QXUser *candidate);
};
