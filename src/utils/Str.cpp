/*
 * Reads texts from the platform's bundles, or from those the caller passes; a missing text is
 * handled by the bundles' own methods.
 */
#include "utils/Str.h"

#include "platform/Bundles.h"
#include "platform/Platform.h"

QString Str::getBase(const TextKey &key)
{
    return getBase(key, Platform::current().bundles());
}

QString Str::getBase(const TextKey &key, const Bundles &bundles)
{
    return bundles.textOrKey(key);
}

QString Str::direct(const TextKey &key)
{
    return Platform::current().bundles().text(key);
}
