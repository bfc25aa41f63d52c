#pragma once

#include "rtmp/MediaMessage.h"

#include <QList>

namespace rtmp {

/// What a user control message says about a stream, or about the link.
enum class ControlEvent : quint16 {
    StreamBegin = 0,
    StreamEnd = 1,
    SetBufferLength = 3,
    PingRequest = 6,
    PingResponse = 7,
};

/// The unit that chunks carry.
struct Message {
    enum class Type : quint8 {
        SetChunkSize = 1,
        Abort = 2,
        Acknowledgement = 3,
        UserControl = 4,
        WindowSize = 5,
        SetPeerBandwidth = 6,
        Audio = 8,
        Video = 9,
        DataAmf3 = 15,
        CommandAmf3 = 17,
        Data = 18,
        Command = 20,
        Aggregate = 22,
    };

    static constexpr qsizetype maxLength = 0xFFFFFF;

    Type type = {};
    QByteArray payload = {};
    quint32 streamId = 0;
    quint32 timestamp = 0;

    static Message control(ControlEvent event, const QByteArray &fields);

    /// The AMF0 values of a command or data message, whichever of their two types it has.
    QByteArrayView amfPayload() const;
    /// The media that the message holds: none, one, or an aggregate's many. Throws ProtocolError.
    QList<MediaMessage> media() const;

    bool operator==(const Message &) const = default;
};

} // namespace rtmp
