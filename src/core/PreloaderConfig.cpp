#include "core/PreloaderConfig.h"

#include "core/BuildValues.h"
#include "platform/LocaleIDs.h"

#include <QUrl>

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

std::optional<QString> PreloaderConfig::baseAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const bool isWeb = url.scheme() == u"http" || url.scheme() == u"https";
    if (!url.isValid() || !isWeb || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    return text.endsWith(u'/') ? text : text + u'/';
}

PreloaderConfig PreloaderConfig::withBaseAddresses() const
{
    PreloaderConfig config = *this;
    for (QString *address : {&config.dorveskSiteUrl, &config.channelSiteUrl, &config.logCollectorUrl})
        *address = baseAddress(*address).value_or(*address);
    return config;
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
