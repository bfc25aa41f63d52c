/*
 * Mirrors the members of one room as rows, first as a whole and then through the room's signals.
 */
#include "chat/users/QXChatUserList.h"

#include "chat/QXChatRoom.h"

void QXChatUserList::showRoom(QXChatRoom *room)
{
    // Without this the former room would go on changing the rows.
    if (m_room)
        m_room->disconnect(this);
    m_room = room;
    if (!room) {
        clear();
        return;
    }
    connect(room, &QXChatRoom::userAdded, this, &QXChatUserList::addUser);
    connect(room, &QXChatRoom::userRemoved, this, &QXChatUserList::removeUser);
    connect(room, &QXChatRoom::usersReplaced, this, &QXChatUserList::listMembers);
    listMembers();
}

void QXChatUserList::addUser(const QXUserPtr &user)
{
    insert(0, user);
}

void QXChatUserList::removeUser(const QXUserPtr &user)
{
    // Matched by address, so a different record with the same id removes nothing.
    removeAt(indexOf([&user](const QXUser &row) { return &row == user.get(); }));
}

void QXChatUserList::listMembers()
{
    assign({m_room->users().begin(), m_room->users().end()});
}
