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

using namespace Qt::StringLiterals;

namespace {

double parseNumber(const QString &padded)
{
    static const QRegularExpression decimal(uR"(^[+-]?(\d++\.?\d*+|\.\d++)([eE][+-]?\d++)?$)"_s);
    static const QRegularExpression hexadecimal(u"^0[xX][0-9a-fA-F]{1,16}$"_s);

    const QString text = padded.trimmed();
    if (text.isEmpty())
        return 0;
    if (decimal.match(text).hasMatch())
        return text.toDouble();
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
    if (number == 0)
        return u"0"_s;
    if (std::abs(number) >= 1e-6 && std::abs(number) < 1e21)
        return QString::number(number, 'f', QLocale::FloatingPointShortest);
    return QString::number(number, 'e', QLocale::FloatingPointShortest).replace("e-0"_L1, "e-"_L1);
}

QString dateText(double msSinceEpoch)
{
    constexpr double endOfYear9999 = 253402300800000.0;
    if (!(msSinceEpoch >= 0 && msSinceEpoch < endOfYear9999))
        return numberText(msSinceEpoch);
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(msSinceEpoch), Qt::UTC).toString(Qt::ISODateWithMs);
}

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
        // Joined no further than the bound of a text, which a list of long texts would pass many times over.
        const ValueList &items = std::get<ValueList>(m_data);
        QString texts(u""_s);
        for (qsizetype index = 0; index < items.size() && texts.size() <= rtmp::maxTextLength; ++index)
            texts += (index == 0 ? u""_s : u","_s) + items.at(index).toText();
        return rtmp::bounded(texts, rtmp::maxTextLength);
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
    if (document.isNull())
        return {};
    return document.isArray() ? fromJson(document.array()) : fromJson(document.object());
}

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
        for (const Entry &entry : entries())
            object.insert(entry.key, entry.value.toJson());
        return object;
    }
    case Type::Undefined:
        break;
    }
    return QJsonValue::Undefined;
}

QString Value::describe() const
{
    if (isNone())
        return isNull() ? u"null"_s : u"undefined"_s;
    if (isText())
        return u"\"%1\""_s.arg(toText());
    if (isBytes())
        return u"<%1>"_s.arg(QLatin1StringView(toBytes().toHex()));
    if (!isList() && !isRecord())
        return toText();

    QStringList items;
    for (const Entry &entry : entries())
        items.append(isList() ? entry.value.describe() : u"%1: %2"_s.arg(entry.key, entry.value.describe()));
    return (isList() ? u"[%1]"_s : u"{%1}"_s).arg(items.join(", "_L1));
}

std::ostream &Value::print(std::ostream &stream) const
{
    return stream << describe().toStdString();
}
