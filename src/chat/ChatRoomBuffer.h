#pragma once

#include "platform/Clock.h"

#include <QHash>

#include <memory>

class QXChatRoom;

/// Keeps closed rooms for five minutes, so that a room which the server opens again comes back with its lines.
class ChatRoomBuffer
{
public:
    ChatRoomBuffer();

    /// When a room of this id is kept already, that one stays and its time starts anew.
    void addRoom(std::shared_ptr<QXChatRoom> room);

    /// Takes the kept room out of the buffer, or makes a new one with this title.
    std::shared_ptr<QXChatRoom> getRoom(const QString &id, const QString &title);

    void clear() { m_rooms.clear(); }

private:
    struct RoomBufferSlot {
        std::chrono::milliseconds time{};
        std::shared_ptr<QXChatRoom> room;
    };

    void purge();

    QHash<QString, RoomBufferSlot> m_rooms;
    TimerHandle m_purgeTimer;
};
