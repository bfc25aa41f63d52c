#pragma once

#include "tv/quality/VIPPrice.h"
#include "ui/popup/QXPopup.h"

/// Offers the VIP status to a user who has asked for the high quality without it.
class PopUpNoVIPNoQuality : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    /// In coins.
    Q_PROPERTY(int price READ price CONSTANT)
    OBSERVABLE(QString, channelId, setChannelId)

public:
    PopUpNoVIPNoQuality();

    static int price() { return vipPrice; }
    Q_INVOKABLE void buy();
};
