/*
 * Exposes the bail and the time left as read-only properties that share one change signal, so a
 * view rereads both together; buy starts the payment and announceBail reports it in the chat.
 */
#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/QXPopup.h"

/// Pays the bail of another user who is banned.
class PopUpUnban : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)
    Q_PROPERTY(int price READ price NOTIFY termsChanged)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY termsChanged)

public:
    int price() const;
    QString timeLeft() const;

    Q_INVOKABLE void buy();

Q_SIGNALS:
    void termsChanged();

protected:
    void created() override;

private:
    void announceBail() const;
};
