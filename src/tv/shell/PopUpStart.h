#pragma once

#include "ui/popup/QXPopup.h"

/// The user agreement, with a box to tick and a button that tells the server of the acceptance.
class PopUpStart : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    /// The text of the agreement; it stays empty if it cannot be fetched.
    OBSERVABLE(QString, offert, setOffert)
    OBSERVABLE(bool, isLoading, setIsLoading)
    OBSERVABLE(bool, accept, setAccept)

public:
    PopUpStart();

    Q_INVOKABLE void confirm();

protected:
    void created() override;
};
