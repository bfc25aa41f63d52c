/*
 * Keeps one dynamically typed value in the variant `m_data`, and lets lists and records be read
 * alike, by key or by position. Records sit behind a shared pointer: copies share the fields until
 * `ownFields`, through which `set` and `remove` write, gives the writer its own. Lookups that find
 * nothing give `Value()`. Writing by key turns any other value into a record, and `append` turns
 * it into a list.
 */
#include "rtmp/Value.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <utility>

/// The entries of a record in their order. Small records are searched; large ones keep an index.
class Value::Fields
{
public:
    const QList<Entry> &entries() const { return m_entries; }

    qsizetype indexOf(QAnyStringView key) const
    {
        // An index that is not empty covers all entries, so a miss in it is final.
        if (!m_index.isEmpty())
            return m_index.value(key.toString(), -1);
        const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                        [key](const Entry &entry) { return QAnyStringView(entry.key) == key; });
        return found == m_entries.end() ? -1 : found - m_entries.begin();
    }

    void set(const QString &key, Value value)
    {
        if (const qsizetype index = indexOf(key); index >= 0) {
            m_entries[index].value = std::move(value);
            return;
        }
        m_entries.append({key, std::move(value)});
        completeIndex();
    }

    void remove(const QString &key)
    {
        m_entries.removeIf([&key](const Entry &entry) { return entry.key == key; });
        // Entries behind the removed one have moved up, so the index is built anew, or stays empty
        // when 32 or fewer are left.
        m_index.clear();
        completeIndex();
    }

private:
    static constexpr qsizetype largestSearched = 32;

    void completeIndex()
    {
        if (m_entries.size() <= largestSearched)
            return;
        // Resumes where the index stops, which relies on unique keys: the 33rd entry inserts
        // positions 0 to 32, the 34th only 33.
        for (qsizetype index = m_index.size(); index < m_entries.size(); ++index)
            m_index.insert(m_entries.at(index).key, index);
    }

    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
};

Value::Value() = default;
Value::Value(const Value &other) = default;
Value::~Value() = default;

// A plain move would leave a moved-from record with a null pointer; the exchange leaves the source
// as `Value()` instead.
Value::Value(Value &&other) noexcept
    : m_data(std::exchange(other.m_data, {}))
{
}

Value &Value::operator=(const Value &other)
{
    return *this = Value(other);
}

Value &Value::operator=(Value &&other) noexcept
{
    // The content leaves `other` before the old content here is destroyed, so `other` may be an
    // item of this very value, and a self-move changes nothing.
    m_data = std::exchange(other.m_data, {});
    return *this;
}

Value::Value(std::nullptr_t)
    : m_data(std::in_place_type<std::nullptr_t>)
{
}

Value::Value(QString text)
    : Value(nullptr)
{
    // A null string becomes null, while an empty one that is not null stays text.
    if (!text.isNull())
        m_data.emplace<QString>(std::move(text));
}

Value::Value(const char *utf8)
    : Value(QString::fromUtf8(utf8))
{
}

Value::Value(QByteArray bytes)
    : m_data(std::in_place_type<QByteArray>, std::move(bytes))
{
}

// An invalid date is kept as NaN, which `equals` matches with another NaN.
Value::Value(const QDateTime &date)
    : m_data(Date{date.isValid() ? static_cast<double>(date.toMSecsSinceEpoch()) : qQNaN()})
{
}

Value::Value(double number)
    : m_data(std::in_place_type<double>, number)
{
}

Value Value::null()
{
    return nullptr;
}

Value Value::date(double msSinceEpoch)
{
    Value value;
    value.m_data.emplace<Date>(Date{msSinceEpoch});
    return value;
}

Value Value::list(ValueList items)
{
    Value value;
    value.m_data.emplace<ValueList>(std::move(items));
    return value;
}

Value Value::record()
{
    Value value;
    value.m_data = std::make_shared<Fields>();
    return value;
}

Value Value::record(std::initializer_list<Entry> entries)
{
    Value value = record();
    // A repeated key keeps its first place and takes its last value: a=1, b=2, a=3 gives a=3, b=2.
    for (const Entry &entry : entries)
        value.set(entry.key, entry.value);
    return value;
}

Value Value::operator[](QAnyStringView key) const
{
    const Value *found = find(key);
    return found ? *found : Value();
}

bool Value::has(QAnyStringView key) const
{
    return find(key) != nullptr;
}

qsizetype Value::size() const
{
    if (const auto *items = std::get_if<ValueList>(&m_data))
        return items->size();
    return isRecord() ? fields()->entries().size() : 0;
}

QList<Value::Entry> Value::entries() const
{
    if (isRecord())
        return fields()->entries();
    QList<Entry> entries;
    entries.reserve(size());
    for (qsizetype index = 0; index < size(); ++index)
        entries.append({QString::number(index), at(index)});
    return entries;
}

QList<QString> Value::keys() const
{
    QList<QString> keys;
    for (const QList<Entry> all = entries(); const Entry &entry : all)
        keys.append(entry.key);
    return keys;
}

ValueList Value::values() const
{
    if (const auto *items = std::get_if<ValueList>(&m_data))
        return *items;
    ValueList values;
    for (const QList<Entry> all = entries(); const Entry &entry : all)
        values.append(entry.value);
    return values;
}

Value &Value::set(const QString &key, Value value)
{
    ownFields().set(key, std::move(value));
    return *this;
}

Value &Value::remove(const QString &key)
{
    // Checked first, so that a missing key neither copies shared fields nor turns a list into a
    // record. Removing "0" from a list of two leaves a record with the key "1".
    if (has(key))
        ownFields().remove(key);
    return *this;
}

Value &Value::append(Value item)
{
    // A record loses its keys but keeps its values in order. A plain value such as a number has no
    // entries, so the new item replaces it.
    if (!isList())
        *this = list(values());
    std::get<ValueList>(m_data).append(std::move(item));
    return *this;
}

Value Value::at(qsizetype index) const
{
    if (const auto *items = std::get_if<ValueList>(&m_data))
        return items->value(index);
    return (*this)[QString::number(index)];
}

const Value *Value::find(QAnyStringView key) const
{
    if (const Fields *record = fields()) {
        const qsizetype index = record->indexOf(key);
        return index < 0 ? nullptr : &record->entries().at(index).value;
    }
    if (const auto *items = std::get_if<ValueList>(&m_data)) {
        const QString text = key.toString();
        const qsizetype index = text.toLongLong();
        // The comparison with the printed number admits only the plain form: "1" finds the second
        // item, "01" does not, and "abc", which converts to 0, is not taken for "0".
        if (index >= 0 && index < items->size() && text == QString::number(index))
            return &items->at(index);
    }
    return nullptr;
}

const Value::Fields *Value::fields() const
{
    const auto *shared = std::get_if<std::shared_ptr<Fields>>(&m_data);
    return shared ? shared->get() : nullptr;
}

Value::Fields &Value::ownFields()
{
    // List items become fields named "0", "1" and so on; a plain value leaves an empty record. The
    // entries are read before `m_data` is replaced.
    if (!isRecord()) {
        auto converted = std::make_shared<Fields>();
        for (const Entry &entry : entries())
            converted->set(entry.key, entry.value);
        m_data = std::move(converted);
    }
    auto &shared = std::get<std::shared_ptr<Fields>>(m_data);
    // The copy is one level deep: nested records stay shared until they are written themselves.
    if (shared.use_count() > 1)
        shared = std::make_shared<Fields>(*shared);
    return *shared;
}

bool Value::equals(const Value &other) const
{
    if (type() != other.type() || size() != other.size())
        return false;
    switch (type()) {
    case Type::Undefined:
    case Type::Null:
        return true;
    case Type::Boolean:
    case Type::Number:
    case Type::Date:
        return toReal() == other.toReal() || (std::isnan(toReal()) && std::isnan(other.toReal()));
    case Type::Text:
        return toText() == other.toText();
    case Type::Bytes:
        return toBytes() == other.toBytes();
    case Type::List:
        return values() == other.values();
    case Type::Record:
        break;
    }
    // One direction is enough: the sizes are equal and keys are unique, so finding each entry in
    // `other` leaves no extra one there. The order of the entries does not matter.
    return std::all_of(fields()->entries().begin(), fields()->entries().end(), [&other](const Entry &entry) {
        const Value *counterpart = other.find(entry.key);
        return counterpart && *counterpart == entry.value;
    });
}
