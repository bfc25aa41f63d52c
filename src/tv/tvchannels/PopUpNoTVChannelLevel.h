#pragma once

#include "ui/popup/QXPopup.h"

/// Tells a member that the channel they chose is for VIPs.
class PopUpNoTVChannelLevel : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE(QString, channelId, setChannelId)

public:
    explicit PopUpNoTVChannelLevel(const QString &channelId) { setChannelId(channelId); }
};
