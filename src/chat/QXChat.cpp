/*
 * Passes calls on to the tab bar and the message area, and tells the area when the user anchor is
 * visible.
 */
#include "chat/QXChat.h"

#include "chat/QXChatRoom.h"

QXChat::QXChat()
{
    connect(&m_userAnchor, &QXChatUserAnchor::visibleChanged, this,
            [this] { m_render.area().setIsAnchorShown(m_userAnchor.visible()); });
}

void QXChat::selectRoom(const std::shared_ptr<QXChatRoom> &room)
{
    m_render.showRoom(room);
    setIsHide(false);
}

void QXChat::addMessage(const QXChatMessage &message)
{
    // With no room selected yet, the line is dropped.
    if (const QXChatRoom *room = currentRoom())
        m_bar.addMessage(room->id(), message);
}

void QXChat::addToCurrentRoom(const QXChatMessage &message) const
{
    if (QXChatRoom *room = currentRoom())
        room->addMessage(message);
}

#include "moc_QXChat.cpp"
