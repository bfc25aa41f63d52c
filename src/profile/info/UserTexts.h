#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The wording of what a user's record says about time. Instants are milliseconds of the server's clock.
class UserTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// "20 дней 3 часа", or empty for a status that has run out.
    Q_INVOKABLE static QString vipTimeLeft(double vipTime, double vipDuration, double now);
    /// That the user is online, or else when they last were.
    Q_INVOKABLE static QString presence(bool online, double lastVisit);
};
