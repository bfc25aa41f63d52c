#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Lets any view open the rules of the king's and the queen's elections.
class CrownRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static void show();
};
