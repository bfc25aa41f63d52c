/*
 * Posting each signal to this object's own event queue keeps them in order, so bytes delivered
 * before the ending still arrive, and destroying the object drops those still queued.
 */
#include "rtmp/transport/Transport.h"

namespace rtmp {

void Transport::deliver(const QByteArray &bytes)
{
    if (m_ended || bytes.isEmpty())
        return;
    const auto emitReceived = [this, bytes] { Q_EMIT received(bytes); };
    QMetaObject::invokeMethod(this, emitReceived, Qt::QueuedConnection);
}

void Transport::end(const Ending &ending)
{
    if (m_ended)
        return;
    m_ended = true;
    const auto emitEnded = [this, ending] { Q_EMIT ended(ending); };
    QMetaObject::invokeMethod(this, emitEnded, Qt::QueuedConnection);
}

} // namespace rtmp

#include "moc_Transport.cpp"
