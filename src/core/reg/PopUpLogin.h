#pragma once

#include "core/reg/CredentialsPopup.h"

/// Signs in with an e-mail address and a password. It stays up until the server reports success.
class PopUpLogin : public CredentialsPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    /// Adds a line saying that what the user tried is for members.
    OBSERVABLE(bool, isGuest, setIsGuest)

public:
    Q_INVOKABLE void logIn();
    Q_INVOKABLE void showRegistration();
};
