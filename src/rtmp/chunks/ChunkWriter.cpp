/*
 * Encodes each message as one full header followed by its payload, cut at the current chunk size,
 * with a one-byte header before each further piece.
 */
#include "rtmp/chunks/ChunkWriter.h"

#include "rtmp/Bytes.h"

namespace rtmp {

namespace {

/// Control messages must travel on chunk stream 2; the others are kept apart by custom.
quint8 chunkStreamFor(Message::Type type)
{
    // Relies on the order of the enum: all types up to 6 are control messages.
    if (type <= Message::Type::SetPeerBandwidth)
        return 2;
    if (type == Message::Type::Command)
        return 3;
    return type == Message::Type::Audio ? 4 : 5;
}

char firstByte(ChunkFormat format, Message::Type type)
{
    return static_cast<char>(static_cast<int>(format) << 6 | chunkStreamFor(type));
}

} // namespace

QByteArray ChunkWriter::write(const Message &message)
{
    const QByteArrayView payload = message.payload;
    Q_ASSERT(payload.size() <= Message::maxLength);

    QByteArray out;
    out.append(firstByte(ChunkFormat::Full, message.type));
    appendBigEndian24(out, std::min(message.timestamp, extendedTimestampMark));
    appendBigEndian24(out, static_cast<quint32>(payload.size()));
    out.append(static_cast<char>(message.type));
    appendBigEndian(out, qbswap(message.streamId));

    // The test for 0 lets an empty payload through once, header and all.
    for (qsizetype written = 0; written == 0 || written < payload.size(); written += m_chunkSize) {
        if (written > 0)
            out.append(firstByte(ChunkFormat::NoHeader, message.type));
        // Repeated in every chunk of the message, as `ChunkReader` expects of chunks without a
        // header.
        if (message.timestamp >= extendedTimestampMark)
            appendBigEndian(out, message.timestamp);
        out.append(payload.sliced(written, std::min<qsizetype>(m_chunkSize, payload.size() - written)));
    }

    // Comes after the loop, because the message that announces a new size is itself still cut at
    // the old one.
    if (message.type == Message::Type::SetChunkSize)
        m_chunkSize = ByteReader(payload).read<quint32>();
    return out;
}

} // namespace rtmp
