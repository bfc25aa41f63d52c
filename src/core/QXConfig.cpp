#include "core/QXConfig.h"

using namespace Qt::StringLiterals;

void QXConfig::start()
{
    setMode(modeGG);
    setInstId(u"s1"_s);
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
