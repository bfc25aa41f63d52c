#include "platform/ProxyDecision.h"
#include "support/Testing.h"

#include <QNetworkProxy>

namespace {

constexpr const char *variables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                     "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY"};

/// Sets the proxy variables to the ones given while it lasts, and unsets the others.
class Environment
{
public:
    explicit Environment(std::initializer_list<std::pair<const char *, const char *>> values)
    {
        for (const char *variable : variables)
            qunsetenv(variable);
        for (const auto &[variable, value] : values)
            qputenv(variable, value);
    }
    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;
    ~Environment()
    {
        for (const char *variable : variables)
            qunsetenv(variable);
    }
};

/// The proxy without its password, or what the decision came to otherwise.
QString described(const ProxyDecision &decision)
{
    switch (decision.way()) {
    case ProxyDecision::Way::Direct:
        return u"direct"_s;
    case ProxyDecision::Way::Unusable:
        return u"unusable"_s;
    case ProxyDecision::Way::Proxy:
        break;
    }
    return decision.proxy().toString(QUrl::RemovePassword);
}

} // namespace

TEST(ProxyDecisionTest, EveryRoadTakesTheVariablesThatLibcurlReadsWithItsDefaultPorts)
{
    const struct {
        std::initializer_list<std::pair<const char *, const char *>> environment;
        const char *http;
        const char *https;
        const char *socket;
    } cases[] = {
        {{}, "direct", "direct", "direct"},
        {{{"http_proxy", "proxy.test:3128"}}, "http://proxy.test:3128", "direct", "http://proxy.test:3128"},
        {{{"HTTP_PROXY", "proxy.test"}}, "direct", "direct", "direct"},
        {{{"https_proxy", "socks5h://proxy.test"}}, "direct", "socks5h://proxy.test:1080", "socks5h://proxy.test:1080"},
        {{{"HTTPS_PROXY", "https://proxy.test"}}, "direct", "https://proxy.test:443", "https://proxy.test:443"},
        {{{"ALL_PROXY", "SOCKS4A://proxy.test"}},
         "socks4a://proxy.test:1080",
         "socks4a://proxy.test:1080",
         "socks4a://proxy.test:1080"},
        {{{"all_proxy", "socks://u:p@proxy.test"}, {"http_proxy", "http://h.test"}, {"https_proxy", "http://s.test"}},
         "http://h.test:1080",
         "http://s.test:1080",
         "socks5://u@proxy.test:1080"},
        {{{"https_proxy", "http://s.test:1"}, {"http_proxy", "http://h.test:2"}},
         "http://h.test:2",
         "http://s.test:1",
         "http://s.test:1"},
        {{{"http_proxy", ""}, {"all_proxy", "socks4://a.test:9"}},
         "socks4://a.test:9",
         "socks4://a.test:9",
         "socks4://a.test:9"},
        {{{"all_proxy", "ftp://proxy.test:21"}}, "unusable", "unusable", "unusable"},
        {{{"all_proxy", "http://proxy.test:port"}}, "unusable", "unusable", "unusable"},
        {{{"all_proxy", "http://proxy.test:0"}}, "unusable", "unusable", "unusable"},
        {{{"all_proxy", "http://"}}, "unusable", "unusable", "unusable"},
        {{{"all_proxy", "socks5://proxy.test:1"}, {"no_proxy", "example.test"}}, "direct", "direct", "direct"},
        {{{"all_proxy", "ftp://proxy.test"}, {"NO_PROXY", "*"}}, "direct", "direct", "direct"},
        {{{"all_proxy", "socks5://proxy.test:1"}, {"no_proxy", "other.test"}, {"NO_PROXY", "*"}},
         "socks5://proxy.test:1",
         "socks5://proxy.test:1",
         "socks5://proxy.test:1"},
    };
    for (const auto &each : cases) {
        const Environment environment(each.environment);
        SCOPED_TRACE(QStringList(each.http).join(u' ').toStdString() + " / " + each.socket);
        EXPECT_EQ(described(ProxyDecision::forRequest(QUrl(u"http://chat.example.test/x"_s))), each.http);
        EXPECT_EQ(described(ProxyDecision::forRequest(QUrl(u"https://chat.example.test/x"_s))), each.https);
        EXPECT_EQ(described(ProxyDecision::forSocket(u"chat.example.test"_s)), each.socket);
    }
}

TEST(ProxyDecisionTest, KeepsTheUserAndThePasswordButNeverShowsThePasswordOfAnUnusableProxy)
{
    {
        const Environment environment({{"all_proxy", "socks5h://us%40er:p%3Ass@proxy.test:7"}});
        const ProxyDecision decision = ProxyDecision::forSocket(u"chat.example.test"_s);
        EXPECT_EQ(decision.proxy().userName(), u"us@er"_s);
        EXPECT_EQ(decision.proxy().password(), u"p:ss"_s);
    }
    for (const char *named : {"gopher://user:secret@proxy.test:7", "http://user:secret@proxy.test:seven"}) {
        const Environment environment({{"https_proxy", named}});
        const ProxyDecision decision = ProxyDecision::forRequest(QUrl(u"https://chat.example.test/"_s));
        EXPECT_EQ(decision.way(), ProxyDecision::Way::Unusable);
        EXPECT_THAT(decision.problem().toStdString(), testing::HasSubstr("https_proxy"));
        EXPECT_THAT(decision.problem().toStdString(), testing::Not(testing::HasSubstr("secret")));
    }
}

TEST(ProxyDecisionTest, TheApplicationsOwnProxyComesFirstAndKnowsNoExceptions)
{
    const Environment environment({{"all_proxy", "socks4://env.test:1"}, {"no_proxy", "*"}});
    QNetworkProxy own(QNetworkProxy::Socks5Proxy, u"own.test"_s, 5);
    QNetworkProxy::setApplicationProxy(own);
    EXPECT_EQ(described(ProxyDecision::forSocket(u"chat.example.test"_s)), u"socks5h://own.test:5"_s);
    own.setCapabilities(QNetworkProxy::TunnelingCapability);
    QNetworkProxy::setApplicationProxy(own);
    EXPECT_EQ(described(ProxyDecision::forRequest(QUrl(u"http://chat.example.test/"_s))), u"socks5://own.test:5"_s);
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, u"own.test"_s, 8});
    EXPECT_EQ(described(ProxyDecision::forRequest(QUrl(u"https://chat.example.test/"_s))), u"http://own.test:8"_s);
    QNetworkProxy::setApplicationProxy({});
    EXPECT_EQ(described(ProxyDecision::forSocket(u"chat.example.test"_s)), u"direct"_s);
}

TEST(ProxyDecisionTest, NoProxyMatchesNamesUnderTheirDomainsAndAddressesInTheirRanges)
{
    const struct {
        const char *list;
        const char *host;
        bool bypassed;
    } cases[] = {
        {"example.test", "example.test", true},
        {"example.test", "chat.example.test", true},
        {"example.test", "notexample.test", false},
        {"chat.example.test", "example.test", false},
        {".example.test", "example.test", true},
        {"*.example.test", "chat.example.test", true},
        {"*.example.test", "example.test", true},
        {"Example.TEST.", "CHAT.example.test.", true},
        {" other.test ,\tchat.example.test ", "chat.example.test", true},
        {"other.test chat.example.test", "chat.example.test", true},
        {"other.test, *", "chat.example.test", true},
        {"*example.test", "chat.example.test", false},
        {",,", "chat.example.test", false},
        {"127.0.0.1", "127.0.0.1", true},
        {"127.0.0.0/8", "127.3.2.1", true},
        {"127.0.0.0/33", "127.0.0.1", false},
        {"10.0.0.0/8", "127.0.0.1", false},
        {"0.0.0.0/0", "192.0.2.1", true},
        {"127.0.0.1", "localhost", false},
        {"::1", "[::1]", true},
        {"[::1]", "::1", true},
        {"2001:db8::/32", "2001:db8:1::5", true},
        {"2001:db8::/32", "2001:db9::5", false},
        {"127.0.0.0/8", "::ffff:127.0.0.1", false},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(std::string(each.list) + " / " + each.host);
        EXPECT_EQ(ProxyDecision::isBypassed(QString::fromLatin1(each.host), QString::fromLatin1(each.list)),
                  each.bypassed);
    }
}
