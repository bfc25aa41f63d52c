/*
 * Turns arriving bytes into whole messages. `append` adds input, and `next` alternates between
 * reading a chunk's header and copying its body, with `m_current` pointing to the chunk stream
 * whose body is still incomplete. Each chunk stream remembers its last header, since shorter
 * headers build on it, and gathers its own payload, so that chunks of different messages may
 * interleave. When input runs out, the state stays such that the next call continues at the same
 * place.
 */
#include "rtmp/chunks/ChunkReader.h"

#include <utility>

namespace rtmp {

namespace {

/// The six bits of the first byte are the id, except that 0 and 1 announce one or two more bytes.
std::optional<quint32> readChunkStreamId(ByteReader &bytes, quint32 firstBits)
{
    constexpr quint32 firstLongId = 64;
    if (firstBits > 1)
        return firstBits;
    // An id of 0 needs one more byte and 1 needs two, which is `firstBits + 1` in both cases.
    if (bytes.rest().size() < firstBits + 1)
        return std::nullopt;
    // The long form is little-endian: the bytes 01 02 give 0x0201 + 64 = 577.
    return firstLongId + (firstBits == 0 ? bytes.read<quint8>() : qbswap(bytes.read<quint16>()));
}

} // namespace

void ChunkReader::append(const QByteArray &bytes)
{
    m_input = m_input.sliced(std::exchange(m_position, 0));
    m_input.append(bytes);
}

std::optional<Message> ChunkReader::next()
{
    // A chunk whose body is still incomplete goes on without a second header.
    while ((m_current || beginChunk()) && readChunkBody()) {
        ChunkStream &stream = *std::exchange(m_current, nullptr);
        if (stream.unfinished.size() < stream.header.length)
            continue;
        Message message{stream.header.type, release(stream), stream.header.streamId, stream.timestamp};
        if (!obey(message))
            return message;
    }
    return std::nullopt;
}

bool ChunkReader::beginChunk()
{
    ByteReader bytes(unread());
    if (bytes.atEnd())
        return false;
    const quint8 first = bytes.read<quint8>();
    const auto format = static_cast<ChunkFormat>(first >> 6);
    const std::optional<quint32> id = readChunkStreamId(bytes, first & 0x3F);
    if (!id)
        return false;

    // Some servers open a chunk stream without naming the message stream, and mean stream 0.
    if (format > ChunkFormat::SameStream && !m_streams.contains(*id))
        throw ProtocolError("A chunk stream opens with a short header");
    ChunkStream &stream = m_streams[*id];
    const std::optional<Header> header = readHeader(bytes, format, stream.header);
    if (!header)
        return false;

    // Time moves only when a message starts, not with its later chunks. After a full header with
    // 1000, a shorter one with 20 gives 1020, and a message that then opens without a header adds
    // 20 again: 1040.
    if (stream.unfinished.isEmpty())
        stream.timestamp = format == ChunkFormat::Full ? header->time : stream.timestamp + header->time;
    else if (header->length != stream.header.length || header->type != stream.header.type)
        throw ProtocolError("A message changes its length or type halfway");
    stream.header = *header;

    // The position moves only now, so a header that has not arrived in full is read afresh from
    // its first byte next time.
    m_position = m_input.size() - bytes.rest().size();
    m_current = &stream;
    // With 128-byte chunks, a message of 300 bytes arrives as 128, 128 and 44. The size is fixed
    // here, so a new chunk size counts from the next chunk on.
    m_leftInChunk = std::min<qsizetype>(m_chunkSize, header->length - stream.unfinished.size());
    return true;
}

std::optional<ChunkReader::Header> ChunkReader::readHeader(ByteReader &bytes, ChunkFormat format, Header header)
{
    constexpr qsizetype sizeByFormat[] = {11, 7, 3, 0};
    if (bytes.rest().size() < sizeByFormat[static_cast<int>(format)])
        return std::nullopt;

    if (format <= ChunkFormat::SameLength) {
        header.time = bytes.read24();
        header.extended = header.time == extendedTimestampMark;
    }
    if (format <= ChunkFormat::SameStream) {
        header.length = bytes.read24();
        header.type = static_cast<Message::Type>(bytes.read<quint8>());
    }
    if (format == ChunkFormat::Full)
        header.streamId = qbswap(bytes.read<quint32>());

    // Without a header of its own, a chunk inherits `extended`, and its four bytes must still be
    // skipped or they would pass for payload.
    if (header.extended) {
        if (bytes.rest().size() < qsizetype(sizeof(quint32)))
            return std::nullopt;
        // A chunk without a header only repeats the field.
        const quint32 time = bytes.read<quint32>();
        if (format != ChunkFormat::NoHeader)
            header.time = time;
    }
    return header;
}

bool ChunkReader::readChunkBody()
{
    const qsizetype count = std::min(m_leftInChunk, unread().size());
    m_heldBytes += count;
    if (m_heldBytes > maxHeldBytes)
        throw ProtocolError("Unfinished messages hold too much");
    m_current->unfinished.append(unread().first(count));
    m_position += count;
    m_leftInChunk -= count;
    return m_leftInChunk == 0;
}

QByteArray ChunkReader::release(ChunkStream &stream)
{
    // Keeps `m_heldBytes` equal to the sum of all unfinished payloads, for finished and aborted
    // messages alike. The header stays for later chunks to build on.
    m_heldBytes -= stream.unfinished.size();
    return std::exchange(stream.unfinished, {});
}

bool ChunkReader::obey(const Message &message)
{
    if (message.type == Message::Type::SetChunkSize) {
        // Read as signed, so that a size with the top bit set turns negative and is refused.
        const auto size = ByteReader(message.payload).read<qint32>();
        if (size <= 0)
            throw ProtocolError("The chunk size is out of range");
        m_chunkSize = static_cast<quint32>(size);
        return true;
    }
    if (message.type == Message::Type::Abort) {
        if (const auto found = m_streams.find(ByteReader(message.payload).read<quint32>()); found != m_streams.end())
            release(found->second);
        return true;
    }
    return false;
}

} // namespace rtmp
