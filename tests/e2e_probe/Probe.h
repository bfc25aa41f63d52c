#pragma once

#include <QElapsedTimer>
#include <QJsonArray>
#include <QLocalServer>
#include <QPointer>

#include <atomic>

class QQuickWindow;

/// Answers questions about the program that it is loaded into, and changes none of its state. A question is one line on
/// a local socket, and its answer one line with a JSON array:
///
///     scene          what the window shows; see Scene.h
///     frames         how many frames the window has drawn
///     draw           the same, and it draws one more
///     busy           the lengths of the application thread's stretches of work since the last such question
class Probe : public QObject
{
public:
    explicit Probe(const QString &socketPath);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void accept();
    QJsonArray answer(const QString &question);
    void countFrames(QQuickWindow *window);
    void endStretch();

    QLocalServer m_server;
    QPointer<QQuickWindow> m_window;
    std::atomic<int> m_frames = 0;
    bool m_timesStretches = false;
    QElapsedTimer m_stretch;
    QJsonArray m_stretches;
};
