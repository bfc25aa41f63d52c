/*
 * Turns a record of ids and levels into a hash, skipping entries with an empty key.
 */
#include "core/user/Moder.h"

#include "rtmp/Value.h"
#include "utils/WordUtils.h"

ModerLevels Moder::levelsFromFMS(const Value &record)
{
    ModerLevels levels;
    for (const Value::Entry &entry : record.entries()) {
        if (!entry.key.isEmpty())
            levels.insert(WordUtils::label(entry.key), entry.value.toInt());
    }
    return levels;
}
