/*
 * Keeps `serverTime` current by polling: the constructor takes one reading, and each change of
 * `onStage` starts or drops a repeating read on the platform's clock.
 */
#include "utils/Timer.h"

#include "platform/Platform.h"
#include "utils/TimeUtils.h"

Timer::Timer(QObject *parent)
    : QObject(parent)
{
    readClock();
    connect(this, &Timer::onStageChanged, this, &Timer::followStage);
}

void Timer::readClock()
{
    setServerTime(TimeUtils::serverTime());
}

void Timer::followStage()
{
    if (onStage())
        m_repeat = Platform::current().clock().every(std::chrono::milliseconds(delay()), [this] { readClock(); });
    else
        m_repeat = {};
}

#include "moc_Timer.cpp"
