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
    /// The price, and what the nick field takes, follow the rights and crowns that change while the popup is open.
    Q_PROPERTY(int price READ price NOTIFY rightsChanged)
    Q_PROPERTY(QString nickAlphabet READ nickAlphabet NOTIFY rightsChanged)
    Q_PROPERTY(int nickMaxLength READ nickMaxLength NOTIFY rightsChanged)

public:
    QXPopUpChangeNick();

    Q_INVOKABLE static QString getTitle(const QString &userId);
    /// What the change costs, given the signed-in user's own nick price.
    Q_INVOKABLE int getPrice(int price) const;
    /// The characters that the nick of this user may have, and how many.
    Q_INVOKABLE static QString getRestrict(const QString &userId);
    Q_INVOKABLE static int getMaxChar(const QString &userId);

    Q_INVOKABLE void send(const QString &nick);

    int price() const;
    QString nickAlphabet() const;
    int nickMaxLength() const;

Q_SIGNALS:
    void rightsChanged();
};
