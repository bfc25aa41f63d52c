/*
 * Saves the stream quality to the local store and reads it back.
 */
#include "tv/quality/StreamQuality.h"

#include "core/QXConfig.h"
#include "platform/LocalStore.h"
#include "rtmp/Value.h"

void StreamQuality::store(const QXConfig &config)
{
    LocalStore(config.storeName()).setValue(QXConfig::qualityKey, config.streamQuality());
}

void StreamQuality::restore(QXConfig &config, bool isVIP)
{
    const LocalStore local(config.storeName());
    // A store with an error leaves the current quality untouched; otherwise a user without VIP
    // gets the low one whatever was stored.
    if (!local.hasError())
        config.setStreamQuality(isVIP && Value::fromJson(local.value(QXConfig::qualityKey)).toInt() == Hight);
}
