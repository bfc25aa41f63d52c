#include "platform/ProxyDecision.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QRegularExpression>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int httpsProxyPort = 443;
constexpr int otherProxyPort = 1080;

/// What the variable names, an empty value counting as none, as libcurl counts it.
QString environment(const char *variable)
{
    return qEnvironmentVariable(variable).trimmed();
}

QString withoutBrackets(QString host)
{
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.sliced(1, host.size() - 2);
    return host;
}

bool coversAddress(const QHostAddress &address, QStringView entry)
{
    const qsizetype slash = entry.indexOf(u'/');
    QHostAddress range;
    if (!range.setAddress(withoutBrackets(entry.first(slash < 0 ? entry.size() : slash).toString())))
        return false;
    const int length = range.protocol() == QAbstractSocket::IPv4Protocol ? 32 : 128;
    int bits = length;
    if (slash >= 0) {
        bool isNumber = false;
        bits = entry.sliced(slash + 1).toInt(&isNumber);
        if (!isNumber || bits < 0 || bits > length)
            return false;
    }
    return address.isInSubnet(range, bits);
}

bool coversName(const QString &name, QString entry)
{
    if (entry.startsWith("*."_L1))
        entry.remove(0, 2);
    else if (entry.startsWith(u'.'))
        entry.remove(0, 1);
    if (entry.endsWith(u'.'))
        entry.chop(1);
    if (entry.isEmpty())
        return false;
    return name == entry || (name.endsWith(entry) && name[name.size() - entry.size() - 1] == u'.');
}

QUrl fromApplication(const QNetworkProxy &proxy)
{
    QUrl url;
    if (proxy.type() == QNetworkProxy::HttpProxy)
        url.setScheme(u"http"_s);
    else if (proxy.capabilities() & QNetworkProxy::HostNameLookupCapability)
        url.setScheme(u"socks5h"_s);
    else
        url.setScheme(u"socks5"_s);
    url.setHost(proxy.hostName());
    url.setPort(proxy.port());
    url.setUserName(proxy.user());
    url.setPassword(proxy.password());
    return url;
}

std::optional<QUrl> applicationProxy()
{
    // Qt's reading of the system's configuration also answers here until the application sets a proxy of its own.
    if (QNetworkProxyFactory::usesSystemConfiguration())
        return std::nullopt;
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    if (proxy.type() != QNetworkProxy::HttpProxy && proxy.type() != QNetworkProxy::Socks5Proxy)
        return std::nullopt;
    return fromApplication(proxy);
}

} // namespace

ProxyDecision ProxyDecision::forRequest(const QUrl &target)
{
    if (const std::optional<QUrl> own = applicationProxy())
        return checked(*own, u"the application"_s);
    if (target.scheme() == "https"_L1)
        return decide(target.host(), {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"});
    return decide(target.host(), {"http_proxy", "all_proxy", "ALL_PROXY"});
}

ProxyDecision ProxyDecision::forSocket(const QString &host)
{
    if (const std::optional<QUrl> own = applicationProxy())
        return checked(*own, u"the application"_s);
    return decide(host, {"all_proxy", "ALL_PROXY", "https_proxy", "HTTPS_PROXY", "http_proxy"});
}

bool ProxyDecision::isBypassed(const QString &host, const QString &list)
{
    QString name = withoutBrackets(host.toLower());
    QHostAddress address;
    const bool isAddress = address.setAddress(name);
    if (!isAddress && name.endsWith(u'.'))
        name.chop(1);
    static const QRegularExpression separators(u"[,\\s]+"_s);
    for (const QString &entry : list.toLower().split(separators, Qt::SkipEmptyParts)) {
        if (entry == "*"_L1 || (isAddress ? coversAddress(address, entry) : coversName(name, entry)))
            return true;
    }
    return false;
}

ProxyDecision ProxyDecision::decide(const QString &host, std::initializer_list<const char *> variables)
{
    QString bypassed = environment("no_proxy");
    if (bypassed.isEmpty())
        bypassed = environment("NO_PROXY");
    for (const char *variable : variables) {
        const QString value = environment(variable);
        if (value.isEmpty())
            continue;
        if (isBypassed(host, bypassed))
            return {};
        return named(value, QString::fromLatin1(variable));
    }
    return {};
}

ProxyDecision ProxyDecision::named(const QString &value, const QString &source)
{
    return checked(QUrl(value.contains("://"_L1) ? value : "http://"_L1 + value, QUrl::StrictMode), source);
}

ProxyDecision ProxyDecision::checked(QUrl url, const QString &source)
{
    ProxyDecision decision;
    decision.m_way = Way::Unusable;
    if (!url.isValid() || url.host().isEmpty() || url.port() == 0) {
        // What cannot be read may hold a password anywhere, so none of it is shown.
        decision.m_problem = u"The proxy that %1 names cannot be read"_s.arg(source);
        return decision;
    }
    if (url.scheme() == "socks"_L1)
        url.setScheme(u"socks5"_s);
    static const QStringList schemes = {u"http"_s, u"https"_s, u"socks4"_s, u"socks4a"_s, u"socks5"_s, u"socks5h"_s};
    if (!schemes.contains(url.scheme())) {
        decision.m_problem = u"The proxy that %1 names, %2, has a scheme that no road here speaks"_s.arg(
            source, url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment));
        return decision;
    }
    if (url.port() < 0)
        url.setPort(url.scheme() == "https"_L1 ? httpsProxyPort : otherProxyPort);
    url.setPath({});
    url.setQuery(QString());
    url.setFragment(QString());
    decision.m_way = Way::Proxy;
    decision.m_proxy = url;
    return decision;
}
