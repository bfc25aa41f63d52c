#include "ui/FramePacer.h"

#include <QQuickWindow>
#include <QScreen>

#include <thread>

namespace {

/// Below that a screen's report is taken for no report: some give 0, or nonsense such as 1.
constexpr double leastPlausibleRefreshRate = 20; // Hz

} // namespace

FramePacer::FramePacer(QQuickWindow &window)
    : QObject(&window)
{
    connect(&window, &QWindow::screenChanged, this, &FramePacer::followScreen);
    followScreen(window.screen());
    // In the threaded render loop the window swaps on its render thread, which is the one to hold.
    connect(&window, &QQuickWindow::frameSwapped, this, &FramePacer::waitForRefresh, Qt::DirectConnection);
}

void FramePacer::followScreen(QScreen *screen)
{
    disconnect(m_screenWatch);
    if (screen)
        m_screenWatch = connect(screen, &QScreen::refreshRateChanged, this, &FramePacer::setRefreshRate);
    setRefreshRate(screen ? screen->refreshRate() : 0);
}

void FramePacer::setRefreshRate(double hertz)
{
    const double rate = hertz >= leastPlausibleRefreshRate ? hertz : fallbackRefreshRate;
    m_refreshInterval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate));
}

void FramePacer::waitForRefresh()
{
    if (Clock::now() < m_due)
        std::this_thread::sleep_until(m_due);
    // Counted from the moment the frame is let go, so that no two ever follow each other sooner, also after a frame
    // that came late.
    m_due = Clock::now() + m_refreshInterval.load();
}
