#pragma once

#include "core/reg/CredentialsPopup.h"

/// Registers an account in two steps: the server mails a secret key to the address, and the user types it back.
class PopUpReg : public CredentialsPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    /// Full from the first request for a key on.
    enum State { Normal, Full };
    Q_ENUM(State)

private:
    OBSERVABLE(State, state, setState, Normal)
    OBSERVABLE(QString, inputPasswordAccept, setInputPasswordAccept)
    OBSERVABLE(QString, inputSecretKey, setInputSecretKey)

    OBSERVABLE(bool, errorNoPass, setErrorNoPass)
    OBSERVABLE(bool, shortPass, setShortPass)
    OBSERVABLE(bool, errorAcceptPass, setErrorAcceptPass)
    /// Set by the server's refusal, and never cleared.
    OBSERVABLE(bool, errorSekretKey, setErrorSekretKey)

public:
    PopUpReg();

    Q_INVOKABLE void sendSecretKey();
    Q_INVOKABLE void reg();
    Q_INVOKABLE void showLogin();

private:
    /// Marks what is wrong with the address and the passwords. True when nothing is.
    bool check();
    void onEmailTooLong();
    void onRegistered();
};
