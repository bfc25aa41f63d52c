#pragma once

#include "platform/Clock.h"

#include <QString>

/// Winds the application down in the background: first it leaves the watched channel, a minute later it exits.
/// Coming back in time resumes the channel.
class AutoCloser
{
public:
    void deactivate();
    void activate();

private:
    void onNeedClose();
    static void onNeedCloseFinish();

    QString m_sleepTVChannelId;
    TimerHandle m_timer;
};
