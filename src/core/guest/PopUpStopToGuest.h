#pragma once

#include "ui/popup/QXPopup.h"

/// Tells a guest that an action is for members, and offers to sign in.
class PopUpStopToGuest : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    Q_INVOKABLE void signIn();
};
