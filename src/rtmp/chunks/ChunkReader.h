#pragma once

#include "rtmp/Bytes.h"
#include "rtmp/chunks/ChunkFormat.h"
#include "rtmp/chunks/Message.h"

#include <optional>
#include <unordered_map>

namespace rtmp {

/// Puts messages back together from interleaved chunks, however the bytes are split on their way. It obeys chunk-size
/// and abort messages itself, and allocates only for bytes that have arrived.
class ChunkReader
{
public:
    /// The most that all unfinished messages may hold together.
    static constexpr qsizetype maxHeldBytes = 32 << 20;

    void append(const QByteArray &bytes);
    /// The next whole message, or nothing until more bytes arrive. Throws ProtocolError, after which the reader is
    /// of no further use.
    std::optional<Message> next();

private:
    struct Header {
        Message::Type type = {};
        quint32 length = 0;
        quint32 streamId = 0;
        /// Absolute in a full header, otherwise the distance from the previous message.
        quint32 time = 0;
        bool extended = false;
    };

    struct ChunkStream {
        Header header;
        quint32 timestamp = 0;
        QByteArray unfinished;
    };

    QByteArrayView unread() const { return QByteArrayView(m_input).sliced(m_position); }
    bool beginChunk();
    static std::optional<Header> readHeader(ByteReader &bytes, ChunkFormat format, Header header);
    bool readChunkBody();
    QByteArray release(ChunkStream &stream);
    bool obey(const Message &message);

    QByteArray m_input;
    qsizetype m_position = 0;
    std::unordered_map<quint32, ChunkStream> m_streams;
    ChunkStream *m_current = nullptr;
    qsizetype m_leftInChunk = 0;
    qsizetype m_heldBytes = 0;
    quint32 m_chunkSize = initialChunkSize;
};

} // namespace rtmp
