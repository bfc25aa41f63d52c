#pragma once

#include "utils/Timer.h"

#include <QtQml/qqmlregistration.h>

/// The server's clock for a view's countdowns, republished every second while `running`:
/// `ServerTimer { id: timer; running: view.visible }`.
class ServerTimer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(bool, running, setRunning)
    Q_PROPERTY(double serverTime READ serverTime NOTIFY serverTimeChanged)

public:
    explicit ServerTimer(QObject *parent = nullptr)
        : QObject(parent)
    {
        connect(this, &ServerTimer::runningChanged, this, [this] { m_timer.setOnStage(running()); });
        connect(&m_timer, &Timer::serverTimeChanged, this, &ServerTimer::serverTimeChanged);
    }

    double serverTime() const { return m_timer.serverTime(); }

Q_SIGNALS:
    void serverTimeChanged();

private:
    Timer m_timer;
};
