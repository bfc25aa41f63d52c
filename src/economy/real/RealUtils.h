#pragma once

#include "economy/Rates.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Amounts of reals with the right form of the word, and the rates that the reals' popups state.
class RealUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int coinsPerReal READ coinsPerReal CONSTANT)
    Q_PROPERTY(int leastPayout READ leastPayout CONSTANT)

public:
    /// "21 реал"
    Q_INVOKABLE static QString getRealStr(int reals);

    static int coinsPerReal() { return Rates::coinsPerReal; }
    static int leastPayout() { return Rates::leastPayout; }
};
