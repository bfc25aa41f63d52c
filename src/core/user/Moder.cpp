#include "core/user/Moder.h"

#include "rtmp/Value.h"

ModerLevels Moder::levelsFromFMS(const Value &record)
{
    ModerLevels levels;
    for (const Value::Entry &entry : record.entries()) {
        if (!entry.key.isEmpty())
            levels.insert(entry.key, entry.value.toInt());
    }
    return levels;
}
