/*
 * Decodes the bytes of one message into values by recursive descent over their AMF0 markers. The
 * AMF0 and AMF3 readers share one cursor and one budget, so a switch to AMF3 goes on at the next
 * byte and draws on the same allowance. Containers are read through an object table, where later
 * references look them up by number. A ProtocolError from any depth ends the whole decoding, and
 * no partial result is returned.
 */
#include "rtmp/amf/Amf.h"
#include "rtmp/amf/Amf3Reader.h"
#include "rtmp/amf/Keep.h"

namespace rtmp::amf {

namespace {

/// Servers send plain arrays as associative ones too; those keyed 0, 1, 2... are lists again.
Value listIfDense(const Value &record)
{
    // The keys must also come in order: "0", "1" make a list, while "1", "0" or "0", "2" stay a
    // record. A record without entries becomes an empty list.
    const QList<Value::Entry> entries = record.entries();
    for (qsizetype index = 0; index < entries.size(); ++index) {
        if (entries.at(index).key != QString::number(index))
            return record;
    }
    return Value::list(record.values());
}

/// Reads the values of one message.
class Amf0Reader
{
public:
    explicit Amf0Reader(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    ValueList readAll()
    {
        ValueList values;
        while (!m_bytes.atEnd())
            values.append(readValue());
        return values;
    }

private:
    Value readValue()
    {
        m_budget.spendOnValue();
        switch (static_cast<Amf0>(m_bytes.read<quint8>())) {
        case Amf0::Number:
            return m_bytes.read<double>();
        case Amf0::Boolean:
            return m_bytes.read<quint8>() != 0;
        case Amf0::String:
            return readText<quint16>();
        case Amf0::LongString:
        case Amf0::XmlDocument:
            return readText<quint32>();
        case Amf0::Null:
            return Value::null();
        case Amf0::Undefined:
        case Amf0::Unsupported:
            return {};
        case Amf0::Date:
            return readDate();
        case Amf0::Reference:
            return m_objects.recall(m_bytes.read<quint16>());
        case Amf0::TypedObject:
            readText<quint16>(); // The class name.
            [[fallthrough]];
        case Amf0::Object:
            return m_objects.add([this] { return readRecord(); });
        case Amf0::EcmaArray:
            m_bytes.read<quint32>(); // A count that servers do not keep true.
            return m_objects.add([this] { return listIfDense(readRecord()); });
        case Amf0::StrictArray:
            return m_objects.add([this] { return readList(); });
        case Amf0::SwitchToAmf3:
            // The AMF3 reader lives as long as this one, so its tables carry over from one switch
            // to the next within a message. Its object table is separate from m_objects.
            return m_amf3.readValue();
        case Amf0::ObjectEnd:
            break;
        }
        throw ProtocolError("An AMF0 value has an unknown type");
    }

    template <typename Length>
    QString readText()
    {
        const Length length = m_bytes.read<Length>();
        // The cursor moves past the full length even if the text is cut, so the next read starts
        // at the right byte.
        return m_budget.spendOnText(boundedUtf8(m_bytes.take(length)));
    }

    Value readDate()
    {
        const double msSinceEpoch = m_bytes.read<double>();
        m_bytes.read<qint16>(); // A time zone, reserved and unused.
        return Value::date(msSinceEpoch);
    }

    Value readRecord()
    {
        Value record = Value::record();
        for (;;) {
            const QString key = readText<quint16>();
            // An empty key alone does not end the record, since it may be the key of an entry; the
            // end marker must follow it.
            if (key.isEmpty() && m_bytes.rest().startsWith(static_cast<char>(Amf0::ObjectEnd)))
                break;
            keepEntry(record, key, readValue());
        }
        m_bytes.take(1);
        return record;
    }

    Value readList()
    {
        ValueList items;
        // The count is only the sender's claim, so no memory is reserved for it, and each item is
        // read and charged to the budget.
        for (quint32 left = m_bytes.read<quint32>(); left > 0; --left)
            keepItem(items, readValue());
        return Value::list(std::move(items));
    }

    // The order matters: m_objects and m_amf3 are initialized with references to the members above
    // them.
    ByteReader m_bytes;
    Budget m_budget;
    ObjectTable m_objects{m_budget};
    Amf3Reader m_amf3{m_bytes, m_budget};
};

} // namespace

std::optional<ValueList> decode(QByteArrayView bytes)
{
    try {
        return Amf0Reader(bytes).readAll();
    } catch (const ProtocolError &) {
        return std::nullopt;
    }
}

} // namespace rtmp::amf
