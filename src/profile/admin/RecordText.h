#pragma once

#include "rtmp/Value.h"

/// A server record as the administrators' tools put it into words.
namespace RecordText {

/// The record's entries by name, in the order of their UTF-16 code units: "Z" comes before "a".
QList<Value::Entry> sortedEntries(const Value &record);

/// Whether the value is a text, a number, a Boolean or empty, and so can be typed.
bool isFlat(const Value &value);

/// A null string for an empty value.
QString ofValue(const Value &value);

/// A "label: value" line for each field of a user's record, each ending in a carriage return.
QString listing(const Value &user);

} // namespace RecordText
