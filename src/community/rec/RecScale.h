#pragma once

#include "community/rec/RecUtils.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Gives the views the full scale of a reputation.
class RecScale : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static int getMaxRec(int fame) { return RecUtils::getMaxRec(fame); }
};
