#pragma once

#include "platform/Clock.h"

#include <QtGlobal>

class IFlasher;

/// Makes its owner blink: tells it to show and to hide its highlight in turns, from start() until stop().
class Flasher
{
public:
    explicit Flasher(IFlasher *owner = nullptr);
    Q_DISABLE_COPY_MOVE(Flasher)

    /// While the owner is being told, the phase that it is told; at any other time, the phase that comes next.
    bool isFlash() const { return m_isFlash; }

    void start();
    void stop();

private:
    void updateOwner();

    IFlasher *m_owner;
    TimerHandle m_repeat;
    bool m_isFlash = false;
    bool m_isPlaying = false;
};
