#pragma once

#include "tv/broadcasts/BroadcastNotice.h"
#include "utils/TimeUtils.h"

/// Says who has banned the user's camera, and for how long.
class PopUpCamBan : public BroadcastNotice
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    /// In seconds.
    OBSERVABLE(int, time, setTime)
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeChanged)

public:
    PopUpCamBan(QXUserPtr banUser, int seconds)
        : BroadcastNotice(std::move(banUser))
        , m_time(seconds)
    {
    }

    QString timeText() const { return TimeUtils::getTimeStr(time()); }
};
