/*
 * Watches pointer events through a filter on the window and reports when the pointer leaves the
 * watched item. Each event updates the last position, even with no item set, so that a newly
 * watched item can be judged against where the pointer already was.
 */
#include "chat/menu/PointerWatcher.h"

#include <QQuickWindow>

PointerWatcher::PointerWatcher(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
        if (window)
            window->installEventFilter(this);
    });
}

void PointerWatcher::watch(QQuickItem *item)
{
    m_item = item;
    // The new item has to be entered afresh before a plain move outside it counts as leaving.
    m_hasEntered = false;
}

bool PointerWatcher::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        follow(*static_cast<QPointerEvent *>(event));
        break;
    case QEvent::Leave:
        if (m_item && m_hasEntered)
            Q_EMIT pointerLeft();
        break;
    default:
        break;
    }
    // Returning false lets each event travel on to its usual receiver.
    return false;
}

void PointerWatcher::follow(const QPointerEvent &event)
{
    if (event.points().isEmpty())
        return;
    const QPointF before = std::exchange(m_scenePosition, event.points().first().scenePosition());
    if (!m_item)
        return;

    const auto isOnItem = [this](QPointF point) { return m_item->contains(m_item->mapFromScene(point)); };
    const bool isMove = event.type() == QEvent::MouseMove;
    // An item may appear beside the pointer instead of under it, and a drag that scrolls it may stray outside.
    const bool isDrag = isMove && static_cast<const QMouseEvent &>(event).buttons() != Qt::NoButton;
    // The earlier position counts too: if an item opens under a resting pointer, the first move
    // may already end outside it.
    m_hasEntered = m_hasEntered || isOnItem(before) || isOnItem(m_scenePosition);
    // A press or touch outside reports at once, entered or not. A move reports only after the item
    // was entered and with no button held.
    if (!isOnItem(m_scenePosition) && (!isMove || (m_hasEntered && !isDrag)))
        Q_EMIT pointerLeft();
}

#include "moc_PointerWatcher.cpp"
