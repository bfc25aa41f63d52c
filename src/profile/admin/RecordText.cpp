#include "profile/admin/RecordText.h"

#include "utils/Str.h"
#include "utils/TimeUtils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString line(const QString &label, const Value &value)
{
    return label + u": "_s + (value.isNone() ? u"null"_s : RecordText::ofValue(value)) + u'\r';
}

QString dateLine(const TextKey &label, const Value &milliseconds)
{
    return line(Str::getBase(label), TimeUtils::getDateStr(milliseconds.toReal()));
}

QString linesOf(const Value::Entry &field)
{
    if (field.key == u"acceptOffer")
        return dateLine("accepted_the_offer_contract"_key, field.value);
    if (field.key == u"et")
        return dateLine("last_time_was"_key, field.value);
    if (field.key != u"pd")
        return line(field.key, field.value);

    QString personalData;
    for (const Value::Entry &entry : field.value.entries())
        personalData += line(entry.key, entry.value);
    return personalData;
}

} // namespace

QList<Value::Entry> RecordText::sortedEntries(const Value &record)
{
    QList<Value::Entry> entries = record.entries();
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.key < b.key; });
    return entries;
}

bool RecordText::isFlat(const Value &value)
{
    return value.isNone() || value.isText() || value.isNumber() || value.isBool();
}

QString RecordText::ofValue(const Value &value)
{
    return isFlat(value) ? value.toText() : value.describe();
}

QString RecordText::listing(const Value &user)
{
    QString text;
    for (const Value::Entry &field : sortedEntries(user))
        text += linesOf(field);
    return text;
}
