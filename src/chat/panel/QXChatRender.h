#pragma once

#include "platform/Clock.h"
#include "platform/Observable.h"
#include "ui/richtext/RichFlow.h"

#include <QWindow>

class QXChatRoom;

/// The chat's text area: which flow it displays and when it scrolls to the newest line. It never scrolls from
/// under a pointer that is held down.
class QXChatRender : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the chat panel")
    Q_PROPERTY(RichFlow *flow READ flow NOTIFY flowChanged)

    /// False from the moment that a room is shown until its text has been scrolled to the end.
    OBSERVABLE(bool, isShown, setIsShown, true)
    OBSERVABLE(bool, isPointerDown, setIsPointerDown)
    /// The user anchor floats over the text, which has to stand still meanwhile.
    OBSERVABLE(bool, isAnchorShown, setIsAnchorShown)

public:
    using QObject::QObject;

    RichFlow *flow() const;
    void showRoom(const std::shared_ptr<QXChatRoom> &room);

    /// Scrolls to the newest line shortly, or as soon as the text may move again.
    void goDown();

    /// Follows every press and release in the window.
    Q_INVOKABLE void watchPointer(QWindow *window);

Q_SIGNALS:
    void flowChanged();
    void scrollRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scroll();

    std::shared_ptr<QXChatRoom> m_room;
    TimerHandle m_scrollTimer;
    TimerHandle m_retryTimer;
};
