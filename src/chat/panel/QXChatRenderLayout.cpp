/*
 * Hands one room to the current-room property, the text area and the member list.
 */
#include "chat/panel/QXChatRenderLayout.h"

void QXChatRenderLayout::showRoom(const std::shared_ptr<QXChatRoom> &room)
{
    setCurrentRoom(room);
    m_area.showRoom(room);
    m_users.showRoom(room.get());
}

#include "moc_QXChatRenderLayout.cpp"
