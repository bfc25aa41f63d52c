#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/QXPopup.h"

/// Lets an administrator or a sheriff give a user a new nick. A sheriff has to buy their own.
class QXPopUpChangeNick : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)

public:
    Q_INVOKABLE static QString getTitle(const QString &userId);
    /// What the change costs, given the signed-in user's own nick price.
    Q_INVOKABLE int getPrice(int price) const;
    /// The characters that the nick of this user may have, and how many.
    Q_INVOKABLE static QString getRestrict(const QString &userId);
    Q_INVOKABLE static int getMaxChar(const QString &userId);

    Q_INVOKABLE void send(const QString &nick);
};
