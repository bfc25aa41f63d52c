#include "rtmp/chunks/Message.h"

#include "rtmp/Bytes.h"

#include <optional>

namespace rtmp {

namespace {

void appendIfMedia(QList<MediaMessage> &media, const Message &message)
{
    if (message.type == Message::Type::Audio)
        media.append({MediaMessage::Type::Audio, message.timestamp, message.payload});
    else if (message.type == Message::Type::Video)
        media.append({MediaMessage::Type::Video, message.timestamp, message.payload});
    else if (message.type == Message::Type::Data || message.type == Message::Type::DataAmf3)
        media.append({MediaMessage::Type::Data, message.timestamp, message.amfPayload().toByteArray()});
}

/// An aggregate is a run of FLV tags.
Message readTag(ByteReader &bytes)
{
    Message tag;
    tag.type = static_cast<Message::Type>(bytes.read<quint8>());
    const quint32 length = bytes.read24();
    tag.timestamp = bytes.read24();
    tag.timestamp |= quint32(bytes.read<quint8>()) << 24;
    bytes.read24(); // A stream id, which the aggregate's own overrides.
    tag.payload = bytes.take(length).toByteArray();
    bytes.read<quint32>(); // The tag's size once more, for reading backwards.
    return tag;
}

} // namespace

Message Message::control(ControlEvent event, const QByteArray &fields)
{
    return {Type::UserControl, bigEndian(static_cast<quint16>(event)) + fields};
}

QByteArrayView Message::amfPayload() const
{
    const bool hasFormatByte = (type == Type::CommandAmf3 || type == Type::DataAmf3) && payload.startsWith('\0');
    return QByteArrayView(payload).sliced(hasFormatByte ? 1 : 0);
}

QList<MediaMessage> Message::media() const
{
    QList<MediaMessage> media;
    if (type != Type::Aggregate) {
        appendIfMedia(media, *this);
        return media;
    }
    // The tags keep their distances, and the first one falls on the aggregate's timestamp.
    std::optional<quint32> shift;
    for (ByteReader bytes(payload); !bytes.atEnd();) {
        Message tag = readTag(bytes);
        shift = shift.value_or(timestamp - tag.timestamp);
        tag.timestamp += *shift;
        appendIfMedia(media, tag);
    }
    return media;
}

} // namespace rtmp
