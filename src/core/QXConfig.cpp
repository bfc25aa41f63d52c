/*
 * Sets mode and instance before reporting ready, because the store name, vq/s1 here, is built from
 * the instance.
 */
#include "core/QXConfig.h"

using namespace Qt::StringLiterals;

void QXConfig::start(const std::function<void()> &onReady)
{
    setMode(modeGG);
    setInstId(u"s1"_s);
    onReady();
}

QString QXConfig::storeName() const
{
    return u"vq/"_s + instId();
}

void QXConfig::clearCredentials()
{
    setRealId({});
    setAuthKey({});
    setSessionId({});
}

#include "moc_QXConfig.cpp"
