/*
 * Decides when the tooltip appears: `enter` records the target and starts the delay, `leave` ends
 * both. As an event filter on the window, it also passes pointer moves on to the tooltip and
 * dismisses it on a press or at the end of a touch. A dismissal keeps `m_target`, so entering the
 * same target again does not restart the delay.
 */
#include "ui/tooltip/ToolTipManager.h"

#include "platform/Platform.h"
#include "ui/tooltip/IToolTiped.h"

#include <QQuickWindow>

void ToolTipManager::watchWindowOf(QQuickItem *item)
{
    if (QQuickWindow *window = item->window())
        window->installEventFilter(this);
}

void ToolTipManager::enter(QObject *target, const QString &text)
{
    if (text.isEmpty())
        return leave(target);
    // Set before the comparison, so that a new text for the current target appears without a new
    // delay.
    m_toolTip.setText(text);
    if (target == m_target)
        return;

    leave(m_target);
    m_target = target;
    // The QPointer clears itself when the target dies, which leaves just the timer and the tooltip
    // to end.
    m_targetWatch = connect(target, &QObject::destroyed, this, &ToolTipManager::dismiss);
    if (dynamic_cast<IToolTiped *>(target))
        return;
    m_showTimer = Platform::current().clock().after(
        showDelay, [this] { m_toolTip.show(ToolTip::defaultOffset.x(), ToolTip::defaultOffset.y()); });
}

void ToolTipManager::leave(QObject *target)
{
    if (target != m_target)
        return;
    disconnect(m_targetWatch);
    m_target = nullptr;
    dismiss();
}

bool ToolTipManager::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        m_toolTip.pointerMoved(static_cast<QPointerEvent *>(event)->point(0).scenePosition());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        dismiss();
        break;
    default:
        break;
    }
    // The window still handles the event.
    return false;
}

void ToolTipManager::dismiss()
{
    m_showTimer.stop();
    m_toolTip.hide();
}

#include "moc_ToolTipManager.cpp"
