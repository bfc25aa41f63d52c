/*
 * Puts a server record into words for the administrators' tools. listing sorts the fields and
 * writes them line by line into a text of bounded length, while ofValue bounds each single value.
 * The editor's rows use sortedEntries, isFlat and ofValue as well, so a change to these shows in
 * both tools.
 */
#include "profile/admin/RecordText.h"

#include "utils/Str.h"
#include "utils/TimeUtils.h"
#include "utils/WordUtils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void addLine(rtmp::BoundedText &listing, const QString &label, const Value &value)
{
    listing.append(WordUtils::label(label)).append(u": ");
    // An empty value is written out as "null" here, because ofValue would give a null string and
    // leave the line blank after its label.
    listing.append(value.isNone() ? u"null"_s : RecordText::ofValue(value)).append(u'\r');
}

void addDateLine(rtmp::BoundedText &listing, const TextKey &label, const Value &milliseconds)
{
    addLine(listing, Str::getBase(label), TimeUtils::getDateStr(milliseconds.toReal()));
}

// Two fields are instants and get a date under a label of their own. The entries of "pd" are
// written as if they were fields of the user, without a line for "pd" itself: a record with "et"
// and a "pd" of two entries lists in three lines. Those entries keep the order in which they come,
// since only the outer fields are sorted.
void addLinesOf(rtmp::BoundedText &listing, const Value::Entry &field)
{
    if (field.key == u"acceptOffer") {
        addDateLine(listing, "accepted_the_offer_contract"_key, field.value);
    } else if (field.key == u"et") {
        addDateLine(listing, "last_time_was"_key, field.value);
    } else if (field.key != u"pd") {
        addLine(listing, field.key, field.value);
    } else {
        for (const QList<Value::Entry> entries = field.value.entries(); const Value::Entry &entry : entries) {
            // One "pd" may hold many entries, so the limit is checked here as well as between the
            // fields in listing.
            if (listing.isFull())
                return;
            addLine(listing, entry.key, entry.value);
        }
    }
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
    return isFlat(value) ? WordUtils::bounded(value.toText(), maxValueLength) : value.describe(maxValueLength);
}

QString RecordText::listing(const Value &user)
{
    rtmp::BoundedText listing(maxListingLength);
    for (const QList<Value::Entry> fields = sortedEntries(user); const Value::Entry &field : fields) {
        if (listing.isFull())
            break;
        addLinesOf(listing, field);
    }
    return listing.text();
}
