#pragma once

#include "ui/popup/QXPopup.h"

/// What the login and the registration popup share: an e-mail address and a password, as they are typed now.
class CredentialsPopup : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE(QString, inputEmail, setInputEmail)
    OBSERVABLE(QString, inputPassword, setInputPassword)
    OBSERVABLE(bool, errorEmail, setErrorEmail)

protected:
    CredentialsPopup();

    /// Sets or clears `errorEmail`.
    void checkEmail();
    QString loginKey() const;
};
