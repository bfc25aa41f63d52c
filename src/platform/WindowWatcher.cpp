#include "platform/WindowWatcher.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineF>

#include <cmath>
#include <optional>

namespace {

constexpr double zoomPerWheelStep = 1.1;

bool isTextField(QObject *object)
{
    QInputMethodQueryEvent query(Qt::ImEnabled);
    return object && QCoreApplication::sendEvent(object, &query) && query.value(Qt::ImEnabled).toBool();
}

std::optional<Device::Key> deviceKeyOf(int key, QObject *focus)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        return Device::Key::Back;
    case Qt::Key_Menu:
    case Qt::Key_F10:
        return Device::Key::Menu;
    case Qt::Key_Search:
        return Device::Key::Search;
    case Qt::Key_Home:
        return isTextField(focus) ? std::nullopt : std::optional(Device::Key::Home);
    default:
        return std::nullopt;
    }
}

} // namespace

WindowWatcher::WindowWatcher(QWindow *window, Device *device)
    : QObject(device)
    , m_window(window)
    , m_device(device)
{
    window->installEventFilter(this);
    connect(window, &QWindow::visibilityChanged, this, &WindowWatcher::updateBackground);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &WindowWatcher::updateBackground);
    updateOrientation();
}

bool WindowWatcher::eventFilter(QObject * /*watched*/, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return takeKey(*static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::BackButton)
            return false;
        Q_EMIT m_device->keyPressed(Device::Key::Back);
        return true;
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (!wheel->modifiers().testFlag(Qt::ControlModifier))
            return false;
        const double steps = wheel->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
        Q_EMIT m_device->zoomed(std::pow(zoomPerWheelStep, steps));
        return true;
    }
    case QEvent::NativeGesture:
        if (const auto *gesture = static_cast<QNativeGestureEvent *>(event);
            gesture->gestureType() == Qt::ZoomNativeGesture)
            Q_EMIT m_device->zoomed(1 + gesture->value());
        return false;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        followPinch(*static_cast<QTouchEvent *>(event));
        return false;
    case QEvent::Resize:
        updateOrientation();
        return false;
    default:
        return false;
    }
}

bool WindowWatcher::takeKey(const QKeyEvent &event)
{
    const std::optional<Device::Key> key = deviceKeyOf(event.key(), m_window->focusObject());
    if (key && !event.isAutoRepeat())
        Q_EMIT m_device->keyPressed(*key);
    return key.has_value();
}

void WindowWatcher::followPinch(const QTouchEvent &event)
{
    const QList<QEventPoint> &points = event.points();
    const bool isPinch = points.size() == 2 && !event.touchPointStates().testFlag(QEventPoint::Released);
    const double span = isPinch ? QLineF(points[0].scenePosition(), points[1].scenePosition()).length() : 0;
    const double formerSpan = std::exchange(m_pinchSpan, span);
    if (span > 0 && formerSpan > 0 && span != formerSpan)
        Q_EMIT m_device->zoomed(span / formerSpan);
}

void WindowWatcher::updateOrientation()
{
    m_device->setIsLandscape(m_window->width() > m_window->height());
}

void WindowWatcher::updateBackground()
{
    if (!m_window)
        return;
    const QWindow::Visibility visibility = m_window->visibility();
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    const bool isInBackground = visibility == QWindow::Hidden || visibility == QWindow::Minimized
                                || state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
    if (std::exchange(m_isInBackground, isInBackground) == isInBackground)
        return;
    if (isInBackground)
        Q_EMIT m_device->deactivated();
    else
        Q_EMIT m_device->activated();
}
