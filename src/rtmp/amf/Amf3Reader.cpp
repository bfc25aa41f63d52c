/*
 * Reads one AMF3 value per call from a cursor and a budget that belong to the caller. Simple
 * values are read on the spot, while compound ones start with a header whose low bit tells content
 * that follows from a reference to something earlier. Strings, objects and traits each have a
 * table, and a reference is a position in it. Everything must therefore be read in order, even
 * what is then dropped, or later references would name the wrong entry.
 */
#include "rtmp/amf/Amf3Reader.h"

#include "rtmp/amf/Keep.h"

using namespace Qt::StringLiterals;

namespace rtmp::amf {

namespace {

/// Headers pack their flags into the low bits, and a length or an index above them.
bool takeFlag(quint32 &header)
{
    // Returns the old low bit and leaves the rest shifted down: a header of 7 gives true and
    // becomes 3.
    return std::exchange(header, header >> 1) & 1;
}

/// The only classes with a form of their own that can be read without knowing the class: each wraps one value.
bool isPlainWrapper(const QString &className)
{
    return className == "flex.messaging.io.ArrayCollection"_L1 || className == "flex.messaging.io.ObjectProxy"_L1;
}

} // namespace

Amf3Reader::Amf3Reader(ByteReader &bytes, Budget &budget)
    : m_bytes(bytes)
    , m_budget(budget)
    , m_objects(budget)
{
}

Value Amf3Reader::readValue()
{
    constexpr int unusedIntegerBits = 3;

    m_budget.spendOnValue();
    const auto marker = static_cast<Amf3>(m_bytes.read<quint8>());
    switch (marker) {
    case Amf3::Undefined:
        return {};
    case Amf3::Null:
        return Value::null();
    case Amf3::False:
    case Amf3::True:
        return marker == Amf3::True;
    case Amf3::Integer:
        // The integer has 29 bits with its sign in the topmost. Shifting left puts that sign in
        // bit 31, and shifting back as a signed number copies it down, so 0x1FFFFFFF gives -1.
        return static_cast<qint32>(readU29() << unusedIntegerBits) >> unusedIntegerBits;
    case Amf3::Double:
        return m_bytes.read<double>();
    case Amf3::String:
        return readString();
    default:
        break;
    }
    // Compound markers also end up in the default case, so only those past the last known one are
    // refused here, before a header is read for them.
    if (marker > Amf3::Dictionary)
        throw ProtocolError("An AMF3 value has an unknown type");

    quint32 header = readU29();
    // Without the flag, what remains is an index: a header of 4 recalls object 2.
    if (!takeFlag(header))
        return m_objects.recall(header);
    return m_objects.add([&] { return readCompound(marker, header); });
}

quint32 Amf3Reader::readU29()
{
    quint32 number = 0;
    for (int index = 0; index < 3; ++index) {
        const quint8 byte = m_bytes.read<quint8>();
        number = number << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return number;
    }
    // A fourth byte gives all its eight bits and has no continuation flag, so the loop covers only
    // the first three.
    return number << 8 | m_bytes.read<quint8>();
}

QString Amf3Reader::readString()
{
    quint32 header = readU29();
    if (!takeFlag(header)) {
        if (header >= m_strings.size())
            throw ProtocolError("A reference names no earlier string");
        return m_budget.spendOnText(m_strings.at(header));
    }
    const QString text = m_budget.spendOnText(boundedUtf8(m_bytes.take(header)));
    // Empty strings take no place in the table; recording one would shift the index of each later
    // string.
    if (!text.isEmpty())
        m_strings.append(text);
    return text;
}

// The header arrives without its reference flag. What is left is a length for texts and bytes, a
// count for arrays, vectors and dictionaries, and further flags for objects; dates do not use it.
Value Amf3Reader::readCompound(Amf3 marker, quint32 header)
{
    switch (marker) {
    case Amf3::XmlDocument:
    case Amf3::Xml:
        return m_budget.spendOnText(boundedUtf8(m_bytes.take(header)));
    case Amf3::Date:
        return Value::date(m_bytes.read<double>());
    case Amf3::Array:
        return readArray(header);
    case Amf3::Object:
        return readObject(header);
    case Amf3::ByteArray:
        // Charged before the bytes are copied, so that an excessive length fails first.
        m_budget.spend({header});
        return m_bytes.take(header).toByteArray();
    case Amf3::Dictionary:
        return readDictionary(header);
    default:
        return readVector(marker, header);
    }
}

Value Amf3Reader::readArray(quint32 count)
{
    Value array = Value::list();
    // Named values come before the counted ones, and the first of them turns the list into a
    // record. The counted items then get their index as key: a named a of 1 and one item 5 read as
    // {a: 1, 0: 5}.
    readNamedValues(array);
    for (quint32 index = 0; index < count; ++index) {
        if (array.isList())
            keepItem(array, readValue());
        else
            keepEntry(array, QString::number(index), readValue());
    }
    return array;
}

Value Amf3Reader::readObject(quint32 header)
{
    const Traits traits = readTraits(header);
    if (traits.externalized) {
        if (!isPlainWrapper(traits.className))
            throw ProtocolError("An object has a form that only its class can read");
        return readValue();
    }
    Value record = Value::record();
    // Names are charged for each object, because many objects may refer to the same traits and
    // each result holds its own keys.
    for (const QString &member : traits.members)
        keepEntry(record, m_budget.spendOnText(member), readValue());
    if (traits.dynamic)
        readNamedValues(record);
    return record;
}

Amf3Reader::Traits Amf3Reader::readTraits(quint32 header)
{
    // The flags come off from the lowest bit up: traits that follow, externalized, dynamic, and
    // then the count of members. A header of 21 thus means new traits, dynamic, with 2 members.
    if (!takeFlag(header)) {
        if (header >= m_traits.size())
            throw ProtocolError("A reference names no earlier traits");
        return m_traits.at(header);
    }
    Traits traits;
    traits.externalized = takeFlag(header);
    traits.dynamic = takeFlag(header);
    traits.className = readString();
    for (quint32 index = 0; !traits.externalized && index < header; ++index) {
        // An empty name costs nothing as text, so this charge is what bounds a long list of them.
        m_budget.spendOnValue();
        traits.members.append(readString());
    }
    m_traits.append(traits);
    return traits;
}

void Amf3Reader::readNamedValues(Value &record)
{
    for (QString key = readString(); !key.isEmpty(); key = readString())
        keepEntry(record, key, readValue());
}

Value Amf3Reader::readVector(Amf3 marker, quint32 count)
{
    m_bytes.take(1); // Whether the length is fixed.
    if (marker == Amf3::ObjectVector)
        readString(); // The class of the items.

    Value vector = Value::list();
    for (quint32 index = 0; index < count; ++index) {
        // Plain numbers do not pass through readValue, which would charge for them, so each item
        // is charged here.
        m_budget.spendOnValue();
        if (marker == Amf3::IntVector)
            keepItem(vector, m_bytes.read<qint32>());
        else if (marker == Amf3::UintVector)
            keepItem(vector, m_bytes.read<quint32>());
        else if (marker == Amf3::DoubleVector)
            keepItem(vector, m_bytes.read<double>());
        else
            keepItem(vector, readValue());
    }
    return vector;
}

Value Amf3Reader::readDictionary(quint32 count)
{
    m_bytes.take(1); // Whether the keys are weak.
    Value record = Value::record();
    for (quint32 index = 0; index < count; ++index) {
        // The key gets a statement of its own because C++ does not fix the order in which
        // arguments are evaluated, and the key precedes its value in the bytes. Keys of any type
        // become text, so the number 1 and the text "1" name the same entry.
        const QString key = m_budget.spendOnText(readValue().toText());
        keepEntry(record, key, readValue());
    }
    return record;
}

} // namespace rtmp::amf
