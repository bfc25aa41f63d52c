#pragma once

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <chrono>

class QQuickWindow;
class QScreen;

/// Holds a window's frames to the pace of its screen, whatever the swap does. Qt Quick counts on the swap to wait for
/// the display and steps its animations by one refresh a frame; a swap that returns at once, as Mesa's software
/// renderer's does, lets every running animation draw as fast as the processor allows. After each swap the pacer holds
/// the thread that swapped until one refresh has passed since the frame before, as a waiting swap would. Where the
/// swap waits already, it holds nothing.
class FramePacer final : public QObject
{
public:
    /// For a screen that reports no rate of its own.
    static constexpr double fallbackRefreshRate = 60; // Hz

    /// The pacer belongs to the window.
    explicit FramePacer(QQuickWindow &window);

private:
    using Clock = std::chrono::steady_clock;

    void followScreen(QScreen *screen);
    void setRefreshRate(double hertz);
    /// On the thread that swapped.
    void waitForRefresh();

    QMetaObject::Connection m_screenWatch;
    std::atomic<Clock::duration> m_refreshInterval;
    /// When the next frame may follow. Only the thread that swaps uses it.
    Clock::time_point m_due;
};
