#pragma once

#include "platform/Clock.h"
#include "platform/Observable.h"

#include <QObject>

/// Republishes the server clock every `delay` milliseconds while its view is on the stage, so that countdowns bound
/// to `serverTime` keep running. A new delay counts from the next time that it comes on the stage.
class Timer : public QObject
{
    Q_OBJECT
    OBSERVABLE(bool, onStage, setOnStage, false)
    OBSERVABLE(int, delay, setDelay, 1000)
    OBSERVABLE(double, serverTime, setServerTime, 0)

public:
    explicit Timer(QObject *parent = nullptr);

private:
    void readClock();
    void followStage();

    TimerHandle m_repeat;
};
