#pragma once

#include "tv/tvchannels/TVChannel.h"
#include "utils/Timer.h"

/// What a tile of the grid says about its channel. The lock is only shown: a tap asks the application all the same.
class TVChannelTile : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(TVChannel *, channel, setChannel, nullptr)
    /// While it is shown, the tile looks every second whether the user's VIP status has begun or ended.
    OBSERVABLE(bool, isShown, setIsShown)

    OBSERVABLE(bool, isForVIP, setIsForVIP)
    OBSERVABLE(bool, isLocked, setIsLocked)
    OBSERVABLE(QString, toolTip, setToolTip)

public:
    explicit TVChannelTile(QObject *parent = nullptr);

    Q_INVOKABLE void tap() const;

private:
    void refresh();

    Timer m_timer;
};
