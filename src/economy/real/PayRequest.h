#pragma once

#include "core/user/QXUser.h"

/// A request to have reals paid out as money.
class PayRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes from the server")

    OBSERVABLE_SHARED(QXUser, user, setUser)
    OBSERVABLE(int, reals, setReals)
    /// What the reals are worth, to the nearest rouble.
    OBSERVABLE(int, sum, setSum)
    /// When it was filed, in milliseconds since the epoch.
    OBSERVABLE(double, time, setTime, qQNaN())
    OBSERVABLE(QString, ip, setIp)
    /// The account that the money goes to, and its holder.
    OBSERVABLE(QString, accountYA, setAccountYA)
    OBSERVABLE(QString, firstName, setFirstName)
    OBSERVABLE(QString, middleName, setMiddleName)
    OBSERVABLE(QString, lastName, setLastName)

    /// Empty when the request has no time.
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeChanged)

public:
    static std::shared_ptr<PayRequest> createFromFMS(const Value &record);
    /// A record without "user" leaves the user as it is.
    void importFromFMS(const Value &record);

    QString timeText() const;
};
