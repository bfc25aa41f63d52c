/*
 * Ties the text area to one room and times its scrolling. goDown starts a short wait that ends in
 * scroll or, while the pointer is down or the anchor is shown, tries again later. The event filter
 * keeps the pointer's state, on which that choice rests, up to date.
 */
#include "chat/panel/QXChatRender.h"

#include "chat/QXChatRoom.h"
#include "platform/Platform.h"

#include <QMouseEvent>

using namespace std::chrono_literals;

namespace {

constexpr auto scrollDelay = 100ms;
constexpr auto retryInterval = 3s;

} // namespace

RichFlow *QXChatRender::flow() const
{
    return m_room ? &m_room->flow() : nullptr;
}

void QXChatRender::showRoom(const std::shared_ptr<QXChatRoom> &room)
{
    if (!room)
        return;
    m_room = room;
    Q_EMIT flowChanged();
    room->onShow();
    setIsShown(false);
    goDown();
}

void QXChatRender::goDown()
{
    Clock &clock = Platform::current().clock();
    if (isPointerDown() || isAnchorShown()) {
        // A scroll that was already waiting is called off too, or it would move the text under the
        // pointer.
        m_scrollTimer.stop();
        m_retryTimer = clock.after(retryInterval, [this] { goDown(); });
        return;
    }
    m_retryTimer.stop();
    // A wait that runs is not started anew, or a busy room would never scroll and never be shown.
    if (!m_scrollTimer.isActive())
        m_scrollTimer = clock.after(scrollDelay, [this] { scroll(); });
}

void QXChatRender::scroll()
{
    setIsShown(true);
    Q_EMIT scrollRequested();
}

void QXChatRender::watchPointer(QWindow *window)
{
    if (window)
        window->installEventFilter(this);
}

bool QXChatRender::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // buttons() holds what is still down after the event, so releasing one of two buttons
        // leaves the pointer down.
        setIsPointerDown(static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton);
        break;
    case QEvent::TouchBegin:
        setIsPointerDown(true);
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    // A window without the focus may never see the release.
    case QEvent::FocusOut:
        setIsPointerDown(false);
        break;
    default:
        break;
    }
    // The event is only watched, and the window still has to receive it.
    return false;
}

#include "moc_QXChatRender.cpp"
