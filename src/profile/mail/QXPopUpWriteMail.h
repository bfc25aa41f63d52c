#pragma once

#include "profile/mail/MailPopup.h"

/// Writes a letter to a user. Its body goes out exactly as typed.
class QXPopUpWriteMail : public MailPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)

public:
    QXPopUpWriteMail();

protected:
    const QXUser &recipient() const override { return *user(); }
    QString bodyOf(const QString &text) const override { return text; }
};
