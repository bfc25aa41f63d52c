#pragma once

#include <QPointer>
#include <QQuickItem>

/// Follows the mouse and the finger across the whole window without taking their events, and tells when they leave
/// one item.
class PointerWatcher : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PointerWatcher(QQuickItem *parent = nullptr);

    /// Where the pointer was last seen, in this item's coordinates.
    Q_INVOKABLE QPointF pointer() const { return mapFromScene(m_scenePosition); }
    /// Replaces the item that `pointerLeft` is about.
    Q_INVOKABLE void watch(QQuickItem *item);

Q_SIGNALS:
    /// The mouse has moved off the item, or there was a press or a touch outside it.
    void pointerLeft();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(const QPointerEvent &event);

    QPointer<QQuickItem> m_item;
    QPointF m_scenePosition;
    bool m_hasEntered = false;
};
