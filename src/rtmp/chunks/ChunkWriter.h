#pragma once

#include "rtmp/chunks/ChunkFormat.h"
#include "rtmp/chunks/Message.h"

namespace rtmp {

/// Cuts messages into chunks. A chunk-size message that passes through it applies to the messages after it.
class ChunkWriter
{
public:
    /// The payload must not exceed `Message::maxLength`.
    QByteArray write(const Message &message);

private:
    quint32 m_chunkSize = initialChunkSize;
};

} // namespace rtmp
