#pragma once

#include "ui/popup/QXPopup.h"

/// Tells a guest that an action is for members, and offers to sign in.
class PopUpStopToGuest : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    /// Says why signing in is worth it, in place of the usual text.
    OBSERVABLE(QString, descr, setDescr)

public:
    Q_INVOKABLE void signIn();
};
