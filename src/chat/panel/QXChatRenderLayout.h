/*
 * Holds the three parts of the panel as members and gives them out twice: as references to C++
 * code and as pointers to the view. The parts live as long as the layout, so their properties are
 * constant, and only the room changes.
 */
#pragma once

#include "chat/QXChatRoom.h"
#include "chat/panel/QXChatBanInfo.h"
#include "chat/panel/QXChatRender.h"
#include "chat/users/QXChatUserList.h"

/// The part of the chat panel that shows one room: the ban bar, the text and the members.
class QXChatRenderLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the chat panel")
    Q_PROPERTY(QXChatBanInfo *banInfo READ banInfoForView CONSTANT)
    Q_PROPERTY(QXChatRender *area READ areaForView CONSTANT)
    Q_PROPERTY(SharedListModel *users READ usersForView CONSTANT)

    OBSERVABLE_SHARED(QXChatRoom, currentRoom, setCurrentRoom)

public:
    using QObject::QObject;

    QXChatBanInfo &banInfo() { return m_banInfo; }
    QXChatRender &area() { return m_area; }
    QXChatUserList &users() { return m_users; }

    void showRoom(const std::shared_ptr<QXChatRoom> &room);

private:
    QXChatBanInfo *banInfoForView() { return &m_banInfo; }
    QXChatRender *areaForView() { return &m_area; }
    SharedListModel *usersForView() { return &m_users; }

    // Being members, the parts are destroyed before the QObject base, and so leave its list of
    // children before it would delete them.
    QXChatBanInfo m_banInfo{this};
    QXChatRender m_area{this};
    QXChatUserList m_users{this};
};
