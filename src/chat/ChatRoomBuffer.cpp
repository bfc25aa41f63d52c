/*
 * Holds rooms by id with the time they were put in, and a repeating timer drops the old ones.
 */
#include "chat/ChatRoomBuffer.h"

#include "chat/QXChatRoom.h"
#include "platform/Platform.h"

using namespace std::chrono_literals;

namespace {

constexpr auto keepTime = 5min;
constexpr auto purgeInterval = 30s;

} // namespace

ChatRoomBuffer::ChatRoomBuffer()
    : m_purgeTimer(Platform::current().clock().every(purgeInterval, [this] { purge(); }))
{
}

void ChatRoomBuffer::addRoom(std::shared_ptr<QXChatRoom> room)
{
    // Creates an empty slot for a new id, which the null room below reveals.
    RoomBufferSlot &slot = m_rooms[room->id()];
    slot.time = Platform::current().clock().elapsed();
    if (!slot.room)
        slot.room = std::move(room);
}

std::shared_ptr<QXChatRoom> ChatRoomBuffer::getRoom(const QString &id, const QString &title)
{
    // An unknown id gives a null room. A kept one ignores the title passed in.
    if (auto kept = m_rooms.take(id).room)
        return kept;
    return std::make_shared<QXChatRoom>(id, title);
}

void ChatRoomBuffer::purge()
{
    const auto now = Platform::current().clock().elapsed();
    // Runs every 30 s, so a room can stay for nearly five and a half minutes.
    m_rooms.removeIf([now](const auto &entry) { return now - entry.value().time > keepTime; });
}
