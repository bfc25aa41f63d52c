#pragma once

#include <QtGlobal>

namespace rtmp {

/// How much of its header a chunk spells out; the rest is as in the last chunk of its chunk stream.
enum class ChunkFormat : quint8 { Full, SameStream, SameLength, NoHeader };

/// The chunk size with which each direction of a link starts.
inline constexpr quint32 initialChunkSize = 128;

/// In the 24-bit timestamp field, says that the value follows in 32 bits.
inline constexpr quint32 extendedTimestampMark = 0xFFFFFF;

} // namespace rtmp
