/*
 * Shares one stream per name among its listeners: the first add() makes the slot, and removing the
 * last handler closes the stream and drops the slot. A handler added after markConnected() is
 * called at once.
 */
#include "core/translator/StreamSlots.h"

#include "rtmp/Connection.h"

std::shared_ptr<StreamSlot> StreamSlots::add(const QString &name, const StreamSlot::Handler &handler)
{
    std::shared_ptr<StreamSlot> slot = m_slots.value(name);
    if (!slot) {
        slot = std::make_shared<StreamSlot>();
        slot->name = name;
        if (m_connected)
            slot->ns = m_connection.createStream();
        m_slots.insert(name, slot);
    }
    slot->callbacks.append(handler);
    if (m_connected)
        (*handler)(*slot);
    return slot;
}

std::shared_ptr<StreamSlot> StreamSlots::remove(const QString &name, const StreamSlot::Handler &handler)
{
    std::shared_ptr<StreamSlot> slot = m_slots.value(name);
    if (!slot)
        return nullptr;

    slot->callbacks.removeOne(handler);
    // An empty handler drops the slot whoever still listens. The caller still gets the slot, but
    // its stream is gone by then.
    if (!handler || slot->callbacks.isEmpty()) {
        closeStream(name);
        slot->ns.reset();
        m_slots.remove(name);
    }
    return slot;
}

bool StreamSlots::closeStream(const QString &name)
{
    const std::shared_ptr<StreamSlot> slot = m_slots.value(name);
    if (!slot || !slot->ns)
        return false;
    slot->ns->close();
    return true;
}
