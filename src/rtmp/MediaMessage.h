#pragma once

#include <QByteArray>

namespace rtmp {

/// One piece of a stream. Its payload is the body of an FLV tag: a codec header and coded data, or AMF0 values.
struct MediaMessage {
    enum class Type : quint8 { Audio = 8, Video = 9, Data = 18 };

    Type type = Type::Data;
    /// Milliseconds on the stream's own clock, which wraps at 32 bits.
    quint32 timestamp = 0;
    QByteArray payload;

    bool operator==(const MediaMessage &) const = default;
};

} // namespace rtmp
