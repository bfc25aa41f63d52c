#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Amounts of coins and roubles with the right form of the word.
class QXMoney : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The word alone, as the object of a sentence: "монету".
    Q_INVOKABLE static QString getMoneyStr(int coins);
    /// "21 монету"
    Q_INVOKABLE static QString getMoneyStrFull(int coins);
    /// "21 монета"
    Q_INVOKABLE static QString getMoneyStrFull2(int coins);
    /// "21 рубль"
    Q_INVOKABLE static QString getRubleMoneyStrFull(int roubles);
};
