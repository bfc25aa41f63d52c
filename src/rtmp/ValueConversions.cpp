/*
 * Turns values into numbers, booleans, text, JSON and a readable description, and builds values
 * from JSON. Text is the meeting point: bytes and lists become text first and are then parsed as
 * numbers, while numbers and dates get their text from the helpers at the top. The text of a list
 * and the description each recurse into a single rtmp::BoundedText that is passed down, and stop
 * visiting items once it is full. Conversion from JSON cuts texts and item counts to the limits of
 * rtmp/Bounds.h as it recurses.
 */
#include "rtmp/Value.h"

#include "rtmp/Bounds.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <ostream>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The whole trimmed text must be a number: "1e3" gives 1000 and "0x1F" gives 31, but "12px" and
// "-0x10" give not-a-number, as the hexadecimal form takes no sign.
double parseNumber(const QString &padded)
{
    // The possessive quantifiers never give digits back, so a long run of digits before a stray
    // character fails without backtracking.
    static const QRegularExpression decimal(uR"(^[+-]?(\d++\.?\d*+|\.\d++)([eE][+-]?\d++)?$)"_s);
    static const QRegularExpression hexadecimal(u"^0[xX][0-9a-fA-F]{1,16}$"_s);

    const QString text = padded.trimmed();
    if (text.isEmpty())
        return 0;
    if (decimal.match(text).hasMatch())
        return text.toDouble();
    // Sixteen digits are 64 bits, so the pattern's limit keeps toULongLong from overflowing. Above
    // 2^53 the cast to double rounds.
    if (hexadecimal.match(text).hasMatch())
        return static_cast<double>(text.toULongLong(nullptr, 16));
    if (text == "Infinity"_L1 || text == "+Infinity"_L1)
        return qInf();
    return text == "-Infinity"_L1 ? -qInf() : qQNaN();
}

QString numberText(double number)
{
    if (std::isnan(number))
        return u"NaN"_s;
    if (std::isinf(number))
        return number > 0 ? u"Infinity"_s : u"-Infinity"_s;
    // Negative zero compares equal to 0 as well, and so loses its sign here.
    if (number == 0)
        return u"0"_s;
    if (std::abs(number) >= 1e-6 && std::abs(number) < 1e21)
        return QString::number(number, 'f', QLocale::FloatingPointShortest);
    // Qt pads exponents to two digits, so "1e-07" is turned into "1e-7". An exponent such as e-10
    // does not match and stays, and positive ones are at least 21 here.
    return QString::number(number, 'e', QLocale::FloatingPointShortest).replace("e-0"_L1, "e-"_L1);
}

QString dateText(double msSinceEpoch)
{
    constexpr double endOfYear9999 = 253402300800000.0;
    // Written as a negation so that not-a-number, which fails both comparisons, leaves here too
    // and never reaches the cast to qint64. A date outside the range reads as its plain
    // milliseconds: -1 gives "-1".
    if (!(msSinceEpoch >= 0 && msSinceEpoch < endOfYear9999))
        return numberText(msSinceEpoch);
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(msSinceEpoch), Qt::UTC).toString(Qt::ISODateWithMs);
}

// Constructing a value from a null string gives null, so a text that must stay a text passes
// through here first.
QString neverNull(const QString &text)
{
    return text.isNull() ? u""_s : text;
}

} // namespace

int Value::toInt() const
{
    constexpr double twoToThe32 = 4294967296.0;
    const double number = toReal();
    if (!std::isfinite(number))
        return 0;
    // The remainder lies within 2^32 of zero and fits qint64, whereas casting a huge double
    // directly would be undefined. Narrowing to int then keeps the low 32 bits: 4294967297 gives
    // 1, 3000000000 gives -1294967296 and -1.5 gives -1.
    return static_cast<int>(static_cast<qint64>(std::fmod(number, twoToThe32)));
}

double Value::toReal() const
{
    switch (type()) {
    case Type::Null:
        return 0;
    case Type::Boolean:
        return std::get<bool>(m_data) ? 1 : 0;
    case Type::Number:
        return std::get<double>(m_data);
    case Type::Date:
        return std::get<Date>(m_data).msSinceEpoch;
    case Type::Text:
    case Type::Bytes:
    case Type::List:
        // Lists are read through their joined text: [] is blank and gives 0, ["5"] gives 5, and
        // [1, 2] becomes "1,2" and gives not-a-number.
        return parseNumber(toText());
    case Type::Undefined:
    case Type::Record:
        break;
    }
    return qQNaN();
}

bool Value::toBool() const
{
    if (isBool() || isNumber())
        return toReal() != 0 && !std::isnan(toReal());
    if (isText())
        return !toText().isEmpty();
    // Dates, bytes, lists and records are true whatever they hold, even a date at 0 milliseconds.
    return !isNone();
}

QString Value::toText() const
{
    switch (type()) {
    case Type::Boolean:
        return toBool() ? u"true"_s : u"false"_s;
    case Type::Number:
        return numberText(toReal());
    case Type::Text:
        return std::get<QString>(m_data);
    case Type::Bytes:
        return rtmp::boundedUtf8(toBytes());
    case Type::Date:
        return dateText(toReal());
    case Type::List: {
        // A list of long texts would pass the bound of a text many times over.
        rtmp::BoundedText texts(rtmp::maxTextLength);
        writeText(texts);
        return texts.text();
    }
    case Type::Record:
        return u"[object Object]"_s;
    case Type::Undefined:
    case Type::Null:
        break;
    }
    return {};
}

QByteArray Value::toBytes() const
{
    return isBytes() ? std::get<QByteArray>(m_data) : QByteArray();
}

Value Value::fromJson(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Null:
        return null();
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double:
        return json.toDouble();
    case QJsonValue::String:
        // An empty JSON string has to come out as empty text, not as null.
        return neverNull(rtmp::bounded(json.toString(), rtmp::maxTextLength));
    case QJsonValue::Array: {
        const QJsonArray array = json.toArray();
        Value items = list();
        for (qsizetype index = 0; index < std::min(array.size(), rtmp::maxItems); ++index)
            items.append(fromJson(array.at(index)));
        return items;
    }
    case QJsonValue::Object: {
        Value fields = record();
        const QJsonObject object = json.toObject();
        // The limit counts the entries kept, not those visited: keys that become equal once cut
        // share one entry, which holds the later value.
        for (auto field = object.begin(); field != object.end() && fields.size() < rtmp::maxItems; ++field)
            fields.set(rtmp::bounded(field.key(), rtmp::maxTextLength), fromJson(field.value()));
        return fields;
    }
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

Value Value::parseJson(const QByteArray &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // The document is null when parsing failed, which keeps malformed text apart from an empty
    // object or array.
    if (document.isNull())
        return {};
    return document.isArray() ? fromJson(document.array()) : fromJson(document.object());
}

// Dates turn into plain milliseconds and bytes into Base64 text, so fromJson gives back a number
// and a text for them.
QJsonValue Value::toJson() const
{
    switch (type()) {
    case Type::Null:
        return QJsonValue::Null;
    case Type::Boolean:
        return toBool();
    case Type::Number:
    case Type::Date:
        return toReal();
    case Type::Text:
        return toText();
    case Type::Bytes:
        return QString::fromLatin1(toBytes().toBase64());
    case Type::List: {
        QJsonArray array;
        for (const Value &item : std::get<ValueList>(m_data))
            array.append(item.toJson());
        return array;
    }
    case Type::Record: {
        QJsonObject object;
        // An undefined entry is absent from the result, because QJsonObject::insert removes the
        // key when given an undefined value.
        for (const Entry &entry : entries())
            object.insert(entry.key, entry.value.toJson());
        return object;
    }
    case Type::Undefined:
        break;
    }
    return QJsonValue::Undefined;
}

// Nested lists flatten, as each writes its items into the same text: [1, [2, 3]] gives "1,2,3".
// Undefined and null items add nothing between their commas, so [1, null, 2] gives "1,,2".
void Value::writeText(rtmp::BoundedText &text) const
{
    const auto *items = std::get_if<ValueList>(&m_data);
    if (!items) {
        text.append(toText());
        return;
    }
    for (auto item = items->begin(); item != items->end() && !text.isFull(); ++item) {
        if (item != items->begin())
            text.append(u',');
        item->writeText(text);
    }
}

QString Value::describe(qsizetype limit) const
{
    rtmp::BoundedText text(limit);
    describe(text);
    return text.text();
}

void Value::describe(rtmp::BoundedText &text) const
{
    if (isText()) {
        text.append(u'"').append(toText()).append(u'"');
        return;
    }
    if (isBytes()) {
        // Two digits a byte.
        const QByteArray bytes = toBytes();
        // Cuts before making the digits, so that a large array is not spelled out in full only to
        // be dropped. The extra byte makes up for the rounding: with room for 9 characters, 5
        // bytes give 10 digits, so the limit itself decides where the text ends.
        const QByteArray shown = bytes.first(std::min(bytes.size(), text.room() / 2 + 1));
        text.append(u'<').append(QString::fromLatin1(shown.toHex())).append(u'>');
        return;
    }
    if (!isList() && !isRecord()) {
        // Undefined and null are named here because toText gives a null string for both.
        text.append(isNone() ? (isNull() ? u"null"_s : u"undefined"_s) : toText());
        return;
    }

    text.append(isList() ? u'[' : u'{');
    bool isFirst = true;
    // Writes one item with its separator, and with its key if there is one; items of a list pass a
    // null pointer.
    const auto item = [&](const QString *key, const Value &value) {
        if (!std::exchange(isFirst, false))
            text.append(u", ");
        if (key)
            text.append(*key).append(u": ");
        value.describe(text);
    };
    if (const auto *items = std::get_if<ValueList>(&m_data)) {
        for (auto entry = items->begin(); entry != items->end() && !text.isFull(); ++entry)
            item(nullptr, *entry);
    } else {
        // A record's entries are shared, not copied.
        const QList<Entry> entries = this->entries();
        for (auto entry = entries.begin(); entry != entries.end() && !text.isFull(); ++entry)
            item(&entry->key, entry->value);
    }
    text.append(isList() ? u']' : u'}');
}

std::ostream &Value::print(std::ostream &stream) const
{
    return stream << describe().toStdString();
}
