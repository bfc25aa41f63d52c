#pragma once

#include "ui/popup/QXPopup.h"

/// Shows one text: an error, a refusal or a notice.
class PopUpSystem : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE(QString, text, setText)

public:
    explicit PopUpSystem(const QString &text);
};
