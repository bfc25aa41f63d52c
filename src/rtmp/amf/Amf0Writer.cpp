/*
 * Encodes values as AMF0, appending to one byte array while recursing through lists and records. A
 * value is a one-byte marker followed by its content, with numbers and counts in big-endian order.
 * Containers are written out in full wherever they occur, never as references.
 */
#include "rtmp/Bytes.h"
#include "rtmp/amf/Amf.h"
#include "rtmp/amf/Markers.h"

namespace rtmp::amf {

namespace {

constexpr qsizetype maxShortLength = 0xFFFF;

void writeValue(QByteArray &out, const Value &value);

void writeMarker(QByteArray &out, Amf0 marker)
{
    out.append(static_cast<char>(marker));
}

// The caller picks a Length wide enough for the size, as the cast would silently drop higher bits.
template <typename Length>
void writeCounted(QByteArray &out, const QByteArray &bytes)
{
    appendBigEndian(out, static_cast<Length>(bytes.size()));
    out.append(bytes);
}

void writeText(QByteArray &out, const QByteArray &utf8)
{
    if (utf8.size() <= maxShortLength) {
        writeMarker(out, Amf0::String);
        writeCounted<quint16>(out, utf8);
    } else {
        writeMarker(out, Amf0::LongString);
        writeCounted<quint32>(out, utf8);
    }
}

// Writes seven bits a byte, highest first, with the top bit set on all bytes but the last: 300
// becomes 0x82 0x2C. The number must be below 2^29.
void writeU29(QByteArray &out, quint32 number)
{
    const auto writeLeading = [&out](quint32 bits) { out.append(static_cast<char>(bits | 0x80)); };
    // The last byte of the four-byte form holds eight bits; every other byte holds seven.
    if (number >> 21) {
        // Three groups of seven bits and a last byte of eight make 29 bits. Bits above a group are
        // dropped by the cast to char.
        for (const int shift : {22, 15, 8})
            writeLeading(number >> shift);
        out.append(static_cast<char>(number));
        return;
    }
    // Leading groups that would be zero are skipped, so 5 takes a single byte.
    for (const int shift : {14, 7}) {
        if (number >> shift)
            writeLeading(number >> shift);
    }
    out.append(static_cast<char>(number & 0x7F));
}

/// AMF0 has no type for bytes and borrows AMF3's.
void writeBytes(QByteArray &out, const QByteArray &bytes)
{
    writeMarker(out, Amf0::SwitchToAmf3);
    out.append(static_cast<char>(Amf3::ByteArray));
    // The low bit says that the bytes follow, rather than a reference to earlier ones; 3 bytes
    // give the header 7.
    writeU29(out, static_cast<quint32>(bytes.size()) << 1 | 1);
    out.append(bytes);
}

void writeList(QByteArray &out, const ValueList &items)
{
    writeMarker(out, Amf0::StrictArray);
    appendBigEndian(out, static_cast<quint32>(items.size()));
    for (const Value &item : items)
        writeValue(out, item);
}

void writeRecord(QByteArray &out, const QList<Value::Entry> &entries)
{
    writeMarker(out, Amf0::Object);
    for (const Value::Entry &entry : entries) {
        // Keys have no long form, unlike texts, so they are cut to what the count can state. The
        // cut comes after the conversion because the count is in bytes.
        writeCounted<quint16>(out, entry.key.toUtf8().left(maxShortLength));
        writeValue(out, entry.value);
    }
    // An empty key followed by the end marker closes the record, which is the pair that the reader
    // looks for.
    writeCounted<quint16>(out, {});
    writeMarker(out, Amf0::ObjectEnd);
}

void writeValue(QByteArray &out, const Value &value)
{
    switch (value.type()) {
    case Value::Type::Undefined:
        return writeMarker(out, Amf0::Undefined);
    case Value::Type::Null:
        return writeMarker(out, Amf0::Null);
    case Value::Type::Boolean:
        writeMarker(out, Amf0::Boolean);
        return appendBigEndian<quint8>(out, value.toBool());
    case Value::Type::Number:
        writeMarker(out, Amf0::Number);
        return appendBigEndian(out, value.toReal());
    case Value::Type::Date:
        writeMarker(out, Amf0::Date);
        appendBigEndian(out, value.toReal());
        // The time zone field is required by the format but carries nothing, so it is 0.
        return appendBigEndian<qint16>(out, 0);
    case Value::Type::Text:
        return writeText(out, value.toText().toUtf8());
    case Value::Type::Bytes:
        return writeBytes(out, value.toBytes());
    case Value::Type::List:
        return writeList(out, value.values());
    case Value::Type::Record:
        return writeRecord(out, value.entries());
    }
}

} // namespace

QByteArray encode(const ValueList &values)
{
    QByteArray out;
    for (const Value &value : values)
        writeValue(out, value);
    return out;
}

} // namespace rtmp::amf
