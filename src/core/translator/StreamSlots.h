#pragma once

#include "core/translator/StreamSlot.h"

#include <QHash>

namespace rtmp {
class Connection;
}

/// The named streams of the server link. A slot lasts as long as somebody listens for it.
class StreamSlots
{
public:
    explicit StreamSlots(rtmp::Connection &connection)
        : m_connection(connection)
    {
    }

    /// From now on new slots get a stream, and handlers are called as they are added.
    void markConnected() { m_connected = true; }

    std::shared_ptr<StreamSlot> add(const QString &name, const StreamSlot::Handler &handler);
    /// Removes one handler, or all when none is given. Gives the slot, or none for an unknown name.
    std::shared_ptr<StreamSlot> remove(const QString &name, const StreamSlot::Handler &handler = {});
    /// Stops the slot's stream and keeps the slot. False when there is no such stream.
    bool closeStream(const QString &name);
    void clear() { m_slots.clear(); }

private:
    rtmp::Connection &m_connection;
    QHash<QString, std::shared_ptr<StreamSlot>> m_slots;
    bool m_connected = false;
};
