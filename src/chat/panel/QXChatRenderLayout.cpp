#include "chat/panel/QXChatRenderLayout.h"

void QXChatRenderLayout::showRoom(const std::shared_ptr<QXChatRoom> &room)
{
    setCurrentRoom(room);
    m_area.showRoom(room);
}

#include "moc_QXChatRenderLayout.cpp"
