#include "e2e_probe/Probe.h"

#include "e2e_probe/Scene.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

Probe::Probe(const QString &socketPath)
{
    connect(&m_server, &QLocalServer::newConnection, this, &Probe::accept);
    m_server.listen(socketPath);
    qApp->installEventFilter(this);
}

bool Probe::eventFilter(QObject *watched, QEvent *event)
{
    if (m_timesStretches && !m_stretch.isValid())
        m_stretch.start();
    if (auto *window = event->type() == QEvent::Show ? qobject_cast<QQuickWindow *>(watched) : nullptr)
        countFrames(window);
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
        if (!std::exchange(m_timesStretches, true))
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                    &Probe::endStretch);
        return std::exchange(m_stretches, {});
    }
    return m_window && m_frames > 0 ? describeScene(*m_window) : QJsonArray();
}

void Probe::countFrames(QQuickWindow *window)
{
    if (m_window)
        return;
    m_window = window;
    const auto onRenderThread = [this] { ++m_frames; };
    connect(window, &QQuickWindow::frameSwapped, this, onRenderThread, Qt::DirectConnection);
}

void Probe::endStretch()
{
    if (m_stretch.isValid())
        m_stretches.append(double(m_stretch.nsecsElapsed()) / 1e6);
    m_stretch.invalidate();
}
