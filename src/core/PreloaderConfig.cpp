#include "core/PreloaderConfig.h"

#include "core/BuildValues.h"
#include "platform/LocaleIDs.h"

using namespace Qt::StringLiterals;

PreloaderConfig PreloaderConfig::ofBuild(const QString &language)
{
    return {
        .langDefaultCode = language,
        .localTest = BuildValues::localTest,
        .chatServer = BuildValues::chatServer,
        .dorveskSiteUrl = BuildValues::accountSite,
        .channelSiteUrl = BuildValues::channelSite,
        .logCollectorUrl = BuildValues::logCollector,
        .hostPageUrl = BuildValues::hostPage,
        .accountsHelper = BuildValues::accountsHelper,
        .mode = {},
    };
}

QString PreloaderConfig::chatAddress() const
{
    if (localTest)
        return chatServer + u"/vq/s1"_s;
    if (langDefaultCode == LocaleIDs::RU)
        return chatServer + u"/vq/s2_android"_s;
    if (langDefaultCode == LocaleIDs::UA)
        return chatServer + u"/vq/s3_android_ua"_s;
    return {};
}
