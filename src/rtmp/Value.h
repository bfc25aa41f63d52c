#pragma once

#include "rtmp/Bounds.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QList>
#include <QString>

#include <concepts>
#include <iosfwd>
#include <memory>
#include <variant>

class QDateTime;
class QJsonValue;
class Value;

using ValueList = QList<Value>;

/// The loosely typed value that servers send and receive, cheap to copy. Every read is defined for every type: a
/// missing key or index gives undefined, and each conversion has an answer for anything that a server may send.
class Value
{
public:
    enum class Type { Undefined, Null, Boolean, Number, Text, Bytes, Date, List, Record };
    struct Entry;

    Value();
    Value(std::nullptr_t);
    /// A null string gives null.
    Value(QString text);
    Value(const char *utf8);
    Value(QByteArray bytes);
    Value(const QDateTime &date);
    Value(double number);

    template <std::same_as<bool> Boolean>
    Value(Boolean flag)
        : m_data(std::in_place_type<bool>, flag)
    {
    }

    template <typename Integer>
    requires(std::integral<Integer> || std::is_enum_v<Integer>)
        && (!std::same_as<Integer, bool>)Value(Integer number)
        : Value(static_cast<double>(number))
    {
    }

    Value(const Value &other);
    Value(Value &&other) noexcept;
    Value &operator=(const Value &other);
    Value &operator=(Value &&other) noexcept;
    ~Value();

    static Value null();
    static Value date(double msSinceEpoch);
    static Value list(ValueList items = {});
    static Value record();
    static Value record(std::initializer_list<Entry> entries);

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    /// Undefined or null.
    bool isNone() const { return isUndefined() || isNull(); }
    bool isBool() const { return type() == Type::Boolean; }
    bool isNumber() const { return type() == Type::Number; }
    bool isText() const { return type() == Type::Text; }
    bool isBytes() const { return type() == Type::Bytes; }
    bool isDate() const { return type() == Type::Date; }
    bool isList() const { return type() == Type::List; }
    bool isRecord() const { return type() == Type::Record; }

    /// The number cut toward zero and wrapped to 32 bits; 0 for whatever is no finite number.
    int toInt() const;
    /// Null and blank text give 0; undefined, records and text that spells no number give not-a-number.
    double toReal() const;
    /// False for undefined, null, false, 0, not-a-number and the empty text; true for all else, empty lists too.
    bool toBool() const;
    /// A null string for undefined and null, and never for anything else. A list or bytes give no longer a text than a
    /// decoder keeps (rtmp/Bounds.h).
    QString toText() const;
    /// Empty unless the value holds bytes.
    QByteArray toBytes() const;

    /// Servers send a list or a record as they please, so the two read alike: a list is a record keyed "0", "1"...
    /// Any other value reads as an empty record.
    Value operator[](QAnyStringView key) const;
    Value operator[](std::integral auto index) const { return at(static_cast<qsizetype>(index)); }
    bool has(QAnyStringView key) const;
    qsizetype size() const;
    QList<Entry> entries() const;
    QList<QString> keys() const;
    ValueList values() const;

    /// A new key goes last and a known one keeps its place. A value that is no record becomes one first.
    Value &set(const QString &key, Value value);
    Value &remove(const QString &key);
    /// A value that is no list becomes one first.
    Value &append(Value item);

    /// JSON objects come with their keys sorted. Texts, lists and records are cut as the decoders of messages cut them.
    static Value fromJson(const QJsonValue &json);
    /// Undefined unless the text is a JSON object or array.
    static Value parseJson(const QByteArray &text);
    QJsonValue toJson() const;

    /// A readable form that tells the types apart: {id: "7", tags: [1, null]}, cut at the limit as a whole. A value may
    /// hold many references to one large value, and what lies past the limit is never visited.
    QString describe(qsizetype limit = rtmp::maxTextLength) const;

    /// Equal type and content. The order of a record's keys does not count, and not-a-number equals itself.
    friend bool operator==(const Value &left, const Value &right) { return left.equals(right); }
    friend std::ostream &operator<<(std::ostream &stream, const Value &value) { return value.print(stream); }

private:
    struct Date {
        double msSinceEpoch;
    };
    class Fields;

    Value at(qsizetype index) const;
    const Value *find(QAnyStringView key) const;
    const Fields *fields() const;
    Fields &ownFields();
    bool equals(const Value &other) const;
    void writeText(rtmp::BoundedText &text) const;
    void describe(rtmp::BoundedText &text) const;
    std::ostream &print(std::ostream &stream) const;

    // In the order of Type.
    std::variant<std::monostate, std::nullptr_t, bool, double, QString, QByteArray, Date, ValueList,
                 std::shared_ptr<Fields>>
        m_data;
};

struct Value::Entry {
    QString key;
    Value value;
};
