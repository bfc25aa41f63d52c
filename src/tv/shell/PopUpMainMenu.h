#pragma once

#include "ui/popup/QXPopup.h"

/// The menu that the device's Menu key opens.
class PopUpMainMenu : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    PopUpMainMenu();

    Q_INVOKABLE void openProgram();
    Q_INVOKABLE void openGrid();
    Q_INVOKABLE void openSupport();
    Q_INVOKABLE static void exit();
};
