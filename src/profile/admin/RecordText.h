#pragma once

#include "rtmp/Value.h"

/// A server record as the administrators' tools put it into words.
namespace RecordText {

/// In UTF-16 units: the most that a line of the listing or a row of the editor shows of one value. A longer text, or
/// a nested value that describes at greater length, is cut and marked, and the editor only shows it.
inline constexpr qsizetype maxValueLength = 2000;
/// In UTF-16 units: the most of the whole listing, as much as a letter. A record of the service lists in a few
/// dozen short lines.
inline constexpr qsizetype maxListingLength = 20000;

/// The record's entries by name, in the order of their UTF-16 code units: "Z" comes before "a".
QList<Value::Entry> sortedEntries(const Value &record);

/// Whether the value is a text, a number, a Boolean or empty, and so can be typed.
bool isFlat(const Value &value);

/// The value as a line or a row shows it: a null string for an empty value, and at most `maxValueLength` units.
QString ofValue(const Value &value);

/// A "label: value" line for each field of a user's record, each ending in a carriage return, until the listing is
/// full.
QString listing(const Value &user);

} // namespace RecordText
