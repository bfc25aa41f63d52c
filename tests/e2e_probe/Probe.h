#pragma once

#include <QJsonArray>
#include <QLocalServer>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <optional>

class QQuickWindow;

/// Answers questions about the program that it is loaded into, and changes none of its state. A question is one line on
/// a local socket, and its answer one line with a JSON array:
///
///     scene          what the window shows; see Scene.h
///     frames         how many frames the window has drawn
///     draw           the same, and it draws one more
///     busy           the application thread's stretches of work since the last such question, each as a pair of
///                    milliseconds: its length, and how much of it went to waiting for the render thread to sync
class Probe : public QObject
{
public:
    explicit Probe(const QString &socketPath);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Clock = std::chrono::steady_clock;

    void accept();
    QJsonArray answer(const QString &question);
    void watch(QQuickWindow *window);
    /// The application thread blocks from then until the render thread has synced the frame.
    void beginSync();
    void countWaitForSync();
    void endStretch();

    QLocalServer m_server;
    QPointer<QQuickWindow> m_window;
    std::atomic<int> m_frames = 0;
    bool m_timesStretches = false;
    std::optional<Clock::time_point> m_stretchStart;
    std::optional<Clock::time_point> m_syncStart;
    /// Set on the render thread, which the application thread waits for.
    std::atomic<Clock::time_point> m_syncEnd;
    Clock::duration m_waitedForSync{};
    QJsonArray m_stretches;
};
