/*
 * Counts the window's drawn frames and times the application thread from inside the program, and
 * answers questions about both over a local socket. The event filter finds the window and marks
 * where a stretch of work starts; the event dispatcher's aboutToBlock marks where it ends. Two
 * handlers may run on the render thread and write only atomics, while the rest stays on the
 * application thread, so the other fields need no lock.
 */
#include "e2e_probe/Probe.h"

#include "e2e_probe/Scene.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

double millisecondsIn(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

Probe::Probe(const QString &socketPath)
{
    connect(&m_server, &QLocalServer::newConnection, this, &Probe::accept);
    m_server.listen(socketPath);
    qApp->installEventFilter(this);
}

bool Probe::eventFilter(QObject *watched, QEvent *event)
{
    if (m_timesStretches && !m_stretchStart)
        m_stretchStart = Clock::now();
    if (auto *window = event->type() == QEvent::Show ? qobject_cast<QQuickWindow *>(watched) : nullptr)
        watch(window);
    return false;
}

void Probe::accept()
{
    QLocalSocket *socket = m_server.nextPendingConnection();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        while (socket->canReadLine()) {
            const QJsonArray reply = answer(QString::fromUtf8(socket->readLine().chopped(1)));
            socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
        }
    });
}

QJsonArray Probe::answer(const QString &question)
{
    if (question == "draw"_L1 && m_window)
        m_window->update();
    if (question == "frames"_L1 || question == "draw"_L1)
        return {m_frames.load()};
    if (question == "busy"_L1) {
        // The first such question switches the timing on and gets an empty array, as nothing has
        // been timed yet.
        if (!std::exchange(m_timesStretches, true))
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                    &Probe::endStretch);
        return std::exchange(m_stretches, {});
    }
    return m_window && m_frames > 0 ? describeScene(*m_window) : QJsonArray();
}

void Probe::watch(QQuickWindow *window)
{
    // A window that is shown again must not be connected again, or its frames would be counted
    // twice.
    if (m_window)
        return;
    m_window = window;
    const auto onRenderThread = [this] { ++m_frames; };
    connect(window, &QQuickWindow::frameSwapped, this, onRenderThread, Qt::DirectConnection);
    // Once it has stepped the animations, the threaded render loop holds the application thread until the render
    // thread has synced the scene, which the render thread does only when it is done with the frame before. When the
    // window is first exposed, the render thread draws before it lets go, and that drawing counts as work.
    connect(window, &QQuickWindow::afterAnimating, this, &Probe::beginSync, Qt::DirectConnection);
    connect(
        window, &QQuickWindow::afterSynchronizing, this, [this] { m_syncEnd = Clock::now(); }, Qt::DirectConnection);
}

void Probe::beginSync()
{
    countWaitForSync();
    if (m_stretchStart)
        m_syncStart = Clock::now();
}

void Probe::countWaitForSync()
{
    // A sync begun at 10 ms and ended at 14 ms adds 4 ms. An end older than the start belongs to
    // an earlier frame and adds nothing; the exchange keeps a wait from being counted twice.
    if (const auto start = std::exchange(m_syncStart, std::nullopt); start && m_syncEnd.load() > *start)
        m_waitedForSync += m_syncEnd.load() - *start;
}

void Probe::endStretch()
{
    // The last frame's wait is still pending here and must be added before the stretch is
    // recorded.
    countWaitForSync();
    if (m_stretchStart)
        m_stretches.append(QJsonArray{millisecondsIn(Clock::now() - *m_stretchStart), millisecondsIn(m_waitedForSync)});
    m_stretchStart.reset();
    m_waitedForSync = {};
}
