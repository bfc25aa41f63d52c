#include "core/CommandLine.h"

#include "core/BuildValues.h"

#include <QCommandLineParser>
#include <QUrl>

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> asHostAndPort(const QString &text)
{
    const QUrl url(u"rtmp://"_s + text, QUrl::StrictMode);
    const bool hasMore = text.contains(u'/') || text.contains(u'@') || url.hasQuery() || url.hasFragment();
    if (!url.isValid() || url.host().isEmpty() || hasMore || url.port() == 0 || text.endsWith(u':'))
        return std::nullopt;
    return text;
}

std::optional<QString> asText(const QString &text)
{
    return text;
}

struct Option {
    const char *name;
    const char *valueName;
    const char *description;
    QString PreloaderConfig::*field;
    std::optional<QString> (*read)(const QString &text);
};

constexpr std::array options{
    Option{"chat-server", "HOST[:PORT]", "The chat server.", &PreloaderConfig::chatServer, asHostAndPort},
    Option{"account-site", "URL", "The site that signs users in.", &PreloaderConfig::dorveskSiteUrl,
           PreloaderConfig::baseAddress},
    Option{"channel-site", "URL", "The site with the channels' pictures.", &PreloaderConfig::channelSiteUrl,
           PreloaderConfig::baseAddress},
    Option{"log-collector", "URL", "The site that keeps the logs.", &PreloaderConfig::logCollectorUrl,
           PreloaderConfig::baseAddress},
    Option{"host-page", "URL", "The service's page at the host social network.", &PreloaderConfig::hostPageUrl, asText},
    Option{"accounts-helper", "PROGRAM", "The program that lists the device's accounts and their tokens.",
           &PreloaderConfig::accountsHelper, asText},
    Option{"mode", "TEXT", "The platform mode to send to the chat server.", &PreloaderConfig::mode, asText},
};

CommandLine print(const QString &text)
{
    return {CommandLine::Action::Print, {}, text};
}

CommandLine fail(const QString &reason)
{
    return {CommandLine::Action::Fail, {}, reason.simplified()};
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments, PreloaderConfig defaults)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Watch live TV and chat with the other viewers."_s);
    parser.addOption({{u"h"_s, u"help"_s}, u"Show this help."_s});
    parser.addOption({{u"v"_s, u"version"_s}, u"Show the version."_s});
    for (const Option &option : options)
        parser.addOption({option.name, option.description, option.valueName, defaults.*option.field});

    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(u"help"_s))
        return print(parser.helpText().trimmed());
    if (parser.isSet(u"version"_s))
        return print(u"Vorlano "_s + BuildValues::version);
    if (const QStringList rest = parser.positionalArguments(); !rest.isEmpty())
        return fail(u"Unexpected argument '%1'."_s.arg(rest.first()));

    for (const Option &option : options) {
        const QString given = parser.value(option.name);
        const std::optional<QString> value = option.read(given);
        if (!value)
            return fail(u"'%1' is not a valid %2 for --%3."_s.arg(given, option.valueName, option.name));
        defaults.*option.field = *value;
    }
    return {Action::Run, std::move(defaults), {}};
}
