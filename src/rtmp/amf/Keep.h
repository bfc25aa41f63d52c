#pragma once

#include "rtmp/Bounds.h"
#include "rtmp/Value.h"

/// What a decoded list or record keeps of its items: the first `maxItems`. The readers still read every item, so that
/// the bytes after them and the references to what they hold stay as they would be.
namespace rtmp::amf {

inline void keepItem(ValueList &items, Value item)
{
    if (items.size() < maxItems)
        items.append(std::move(item));
}

inline void keepItem(Value &list, Value item)
{
    if (list.size() < maxItems)
        list.append(std::move(item));
}

inline void keepEntry(Value &record, const QString &key, Value value)
{
    if (record.size() < maxItems || record.has(key))
        record.set(key, std::move(value));
}

} // namespace rtmp::amf
