#pragma once

#include "core/user/QXUser.h"
#include "ui/lists/SharedList.h"

#include <QPointer>

class QXChatRoom;

/// The other members of the room that is shown, with whoever joined last on top. The rows are the room's own records.
class QXChatUserList : public SharedList<QXUser>
{
public:
    using SharedList::SharedList;

    /// Lists the room's members, and follows that room alone from now on.
    void showRoom(QXChatRoom *room);
    void addUser(const QXUserPtr &user);
    void removeUser(const QXUserPtr &user);

private:
    void listMembers();

    QPointer<QXChatRoom> m_room;
};
