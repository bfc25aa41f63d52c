/*
 * Sends three kinds of traffic, a web page, an RTMP tunnel and a plain chat socket, to local
 * servers and checks that all of them obey the proxy variables of the environment alike. Each test
 * runs itself again in a private network where made-up host names lead to 127.0.0.1. There
 * `Environment` names a proxy, `reach()` starts the three roads together, and the result is
 * compared with what the proxy and the servers saw. The connection counts matter as much as the
 * result: they show whether anything went past the proxy.
 */
#include "platform/HttpEngine.h"
#include "platform/ManualClock.h"
#include "platform/NetworkHttp.h"
#include "rtmp/PrivateNetwork.h"
#include "rtmp/transport/SocketTransport.h"
#include "rtmp/transport/TunnelTransport.h"
#include "support/ExpectWarning.h"
#include "support/FloodServer.h"
#include "support/ProxyServer.h"
#include "support/SelfSigned.h"
#include "support/SocksServer.h"
#include "support/Testing.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSslServer>
#include <QTemporaryFile>

using namespace rtmp;

namespace {

// Nothing listens here in the test's own network, so a proxy named with this port cannot be
// reached.
constexpr quint16 deadPort = 9;
// Where a SOCKS proxy is expected when its address names no port.
constexpr quint16 defaultProxyPort = 1080;
/// What the roads log when they will not go out.
constexpr char refusal[] = "goes out:";

const QByteArray sitePage = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nsite";

FloodServer::Answer answerOfTheSite(const QByteArray &head)
{
    if (head.startsWith("POST /open/") || head.contains("/open/1 "))
        return {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nid\n"};
    // The length of 3 is one leading byte of the tunnel's own and the two of "ok", which is all
    // that the transport hands on.
    if (head.startsWith("POST /send/") || head.contains("/send/id/"))
        return {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n\x01ok"};
    // The leading byte alone: an answer that carries no data.
    if (head.startsWith("POST "))
        return {"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n\x01"};
    return {sitePage};
}

/// The chat server's stand-in: it sends back what it receives, and counts its connections.
class EchoServer : public QObject
{
public:
    EchoServer()
    {
        EXPECT_TRUE(m_listener.listen(QHostAddress::LocalHost));
        connect(&m_listener, &QTcpServer::pendingConnectionAvailable, this, [this] {
            // One signal may stand for several waiting connections, so all of them are taken.
            while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
                ++m_connections;
                socket->setParent(this);
                connect(socket, &QIODevice::readyRead, socket, [socket] { socket->write(socket->readAll()); });
            }
        });
    }

    quint16 port() const { return m_listener.serverPort(); }
    int connections() const { return m_connections; }

private:
    QTcpServer m_listener;
    int m_connections = 0;
};

/// A TLS front for a plain proxy, which makes an HTTPS proxy of an HTTP one: it speaks TLS with a certificate of its
/// own and passes the plain bytes on.
class TlsFront : public QObject
{
public:
    explicit TlsFront(quint16 behind)
    {
        // The certificate is signed by nobody else, so a client has to be told to trust it, as the
        // proxy test does with the engine.
        m_listener.setSslConfiguration(selfSignedFor127001());
        EXPECT_TRUE(m_listener.listen(QHostAddress::LocalHost));
        connect(&m_listener, &QTcpServer::pendingConnectionAvailable, this, [this, behind] {
            while (QTcpSocket *client = m_listener.nextPendingConnection()) {
                client->setParent(this);
                auto *plain = new QTcpSocket(client);
                // Without this the socket could follow the proxy settings under test and be led
                // back to this very front.
                plain->setProxy(QNetworkProxy::NoProxy);
                // The plain socket is a child of the client's, so neither outlives the other for
                // long. What is written before it has connected waits in its buffer.
                connect(client, &QIODevice::readyRead, plain, [client, plain] { plain->write(client->readAll()); });
                connect(plain, &QIODevice::readyRead, client, [client, plain] { client->write(plain->readAll()); });
                // Each side's end closes the other, and `disconnectFromHost` first sends what is
                // still buffered.
                connect(plain, &QAbstractSocket::disconnected, client, &QAbstractSocket::disconnectFromHost);
                connect(client, &QAbstractSocket::disconnected, plain, &QAbstractSocket::disconnectFromHost);
                plain->connectToHost(QHostAddress::LocalHost, behind);
            }
        });
    }

    QByteArray address() const { return "https://127.0.0.1:" + QByteArray::number(m_listener.serverPort()); }

private:
    QSslServer m_listener;
};

/// Names proxies in the environment while it lasts, and no others.
class Environment
{
public:
    explicit Environment(const QList<std::pair<const char *, QByteArray>> &values)
    {
        // Variables inherited from the machine would otherwise mix with those of the test.
        clear();
        for (const auto &[variable, value] : values)
            qputenv(variable, value);
    }
    // A copy would clear the variables when it died, while the first object was still in use.
    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;
    ~Environment() { clear(); }

private:
    static void clear()
    {
        for (const char *variable :
             {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"})
            qunsetenv(variable);
    }
};

/// Turns off Qt's own reading of the environment while it lasts, which the roads must not depend on, but which the
/// HTTP proxy's sockets follow and which would send them back to the proxy itself.
class QtReadingOff
{
public:
    // The setting belongs to the whole process, so it is tied to a scope and turned on again even
    // when a test returns early.
    QtReadingOff() { QNetworkProxyFactory::setUseSystemConfiguration(false); }
    QtReadingOff(const QtReadingOff &) = delete;
    QtReadingOff &operator=(const QtReadingOff &) = delete;
    ~QtReadingOff() { QNetworkProxyFactory::setUseSystemConfiguration(true); }
};

/// How far each road got.
struct Reached {
    bool site = false;
    bool tunnel = false;
    bool chat = false;

    bool operator==(const Reached &) const = default;
};

// GoogleTest finds this by the type's namespace and uses it to show both values when a comparison
// fails.
void PrintTo(const Reached &reached, std::ostream *out)
{
    *out << "site " << reached.site << ", tunnel " << reached.tunnel << ", chat " << reached.chat;
}

/// The three roads out, each to a server at a name that only the hosts file of the test's own network knows: a
/// page of a site, an exchange over the tunnel, and the chat server's own connection.
class ProxyRoadsTest : public testing::Test
{
protected:
    static void rerunWithNames()
    {
        QTemporaryFile hosts;
        // The file is removed when this object dies, which is after the inner run has ended.
        EXPECT_TRUE(hosts.open());
        hosts.write("127.0.0.1 localhost site.example.test chat.example.test example.test notexample.test\n");
        // Another process reads the file, so nothing may be left in this one's buffer.
        hosts.flush();
        // The mount happens in the inner run's own mount namespace and leaves the machine's hosts
        // file as it was.
        PrivateNetwork::rerunCurrentTest(u"mount --bind "_s + hosts.fileName() + u" /etc/hosts"_s);
    }

    // Starts the three roads together and waits until each is reached or failed, so one that fails
    // does not hide the others. A road still pending at the timeout counts as not reached and also
    // fails the test.
    Reached reach(const QString &host)
    {
        enum class Road { Pending, Reached, Failed };
        // Declared before the objects whose callbacks write to them, and so destroyed after them.
        Road site = Road::Pending;
        Road tunnel = Road::Pending;
        Road chat = Road::Pending;
        QObject context;
        NetworkHttp http(clock);
        // No body and a body other than "site" both count as failure, so an error page from a
        // proxy does not pass for the site.
        http.get(
            QUrl(u"http://%1:%2/page"_s.arg(host).arg(siteServer.port())), &context,
            [&site](const std::optional<QByteArray> &body) { site = body == "site" ? Road::Reached : Road::Failed; });

        // A transport's road is reached once what comes back is what is awaited, and failed when it ends first.
        const auto follow = [](Transport &transport, QByteArray awaited, Road &road) {
            // Bytes may come in pieces, "he" and then "llo", so they are added up in the lambda's
            // own copy before each comparison.
            QObject::connect(&transport, &Transport::received,
                             [&road, awaited, got = QByteArray()](const QByteArray &bytes) mutable {
                                 got += bytes;
                                 if (got == awaited)
                                     road = Road::Reached;
                             });
            // An end also turns a road already reached into a failed one, as long as the others
            // are being awaited.
            QObject::connect(&transport, &Transport::ended, [&road](const Ending &) { road = Road::Failed; });
            // Written at once, before there is a connection, so the transport has to hold it until
            // there is one.
            transport.write("hello");
        };
        TunnelTransport tunnelRoad(host, siteServer.port(), farewells, clock);
        // The tunnel awaits "ok", the fixed answer of the site, while the chat road awaits its own
        // "hello" back from the echo.
        follow(tunnelRoad, "ok", tunnel);
        SocketTransport chatRoad(host, chatServer.port());
        follow(chatRoad, "hello", chat);

        EXPECT_TRUE(
            waitUntil([&] { return site != Road::Pending && tunnel != Road::Pending && chat != Road::Pending; }));
        return {site == Road::Reached, tunnel == Road::Reached, chat == Road::Reached};
    }

    ManualClock clock;
    /// One engine for all the HTTP roads, which trusts the HTTPS proxy's certificate.
    std::shared_ptr<HttpEngine> engine = HttpEngine::shared();
    // Outlives the tunnels made in `reach()`, whose closing requests may still be under way when
    // it returns.
    QObject farewells;
    FloodServer siteServer{answerOfTheSite};
    EchoServer chatServer;
};

} // namespace

TEST_F(ProxyRoadsTest, EveryRoadReachesItsServerOnlyThroughTheProxyOfEveryScheme)
{
    if (!PrivateNetwork::isInside())
        return rerunWithNames();
    const struct {
        const char *name;
        QByteArray scheme;
        /// Where the scheme and the proxy's address go.
        QList<const char *> variables;
        // Whether the proxy is given the host's name to look up, or an address that the client has
        // looked up itself. "socks5h" and "socks4a" pass the name, "socks5" and "socks4" the
        // address.
        bool byName;
        QByteArray login = {};
        bool withoutPort = false;
        /// Qt's socket has no way through this scheme.
        bool chatFails = false;
    } cases[] = {
        {"http", "http", {"http_proxy", "https_proxy"}, true},
        {"https", "https", {"all_proxy"}, true, {}, false, true},
        {"socks5h in http_proxy and https_proxy", "socks5h", {"http_proxy", "https_proxy"}, true},
        {"socks5h in all_proxy alone", "socks5h", {"all_proxy"}, true},
        {"socks5 with a login", "socks5", {"ALL_PROXY"}, false, "user:secret@"},
        {"socks4a", "socks4a", {"all_proxy"}, true, {}, false, true},
        {"socks4", "socks4", {"https_proxy", "http_proxy"}, false, {}, false, true},
        {"socks5h without a port", "socks5h", {"all_proxy"}, true, {}, true},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        const bool isWeb = each.scheme.startsWith("http");
        std::optional<QtReadingOff> qtReadingOff;
        if (isWeb)
            qtReadingOff.emplace();
        // This proxy answers the requests for the site out of the same function as the site's
        // server, which is why that server's count must not move below.
        const std::unique_ptr<ProxyServer> web =
            isWeb ? std::make_unique<ProxyServer>([](const QByteArray &head) { return answerOfTheSite(head).bytes; })
                  : nullptr;
        // For "https" the front listens in place of the plain proxy and passes the bytes to the
        // port found in its address.
        const std::unique_ptr<TlsFront> front =
            each.scheme == "https"
                ? std::make_unique<TlsFront>(quint16(QUrl(QString::fromLatin1(web->address())).port()))
                : nullptr;
        if (front)
            engine->trustAlso(selfSignedFor127001().localCertificate().toPem());
        // Port 0 leaves the choice to the system. The case without a port needs the default one,
        // as that is where the roads will look.
        const std::unique_ptr<SocksServer> socks =
            web ? nullptr : std::make_unique<SocksServer>(each.withoutPort ? defaultProxyPort : 0);
        // With "https" both the front and the plain proxy exist, so the front must be asked first.
        const QByteArray address = front ? front->address() : web ? web->address() : socks->address(each.scheme);
        QByteArray named = address;
        named.replace("://", "://" + each.login);
        if (each.withoutPort)
            named.chop(QByteArray::number(defaultProxyPort).size() + 1);
        QList<std::pair<const char *, QByteArray>> values;
        for (const char *variable : each.variables)
            values.append({variable, named});
        const Environment environment(values);
        // The servers live through all the cases and their counts only grow, so each case compares
        // with where it began.
        const int siteConnections = siteServer.connections();
        const int chatConnections = chatServer.connections();
        std::optional<ExpectWarning> refused;
        if (each.chatFails)
            refused.emplace(QString::fromLatin1(refusal));

        EXPECT_EQ(reach(u"site.example.test"_s), (Reached{true, true, !each.chatFails}));

        if (web) {
            const QByteArray site = "site.example.test:" + QByteArray::number(siteServer.port());
            // The page and the tunnel ask at the same time, so the page's request may be the first
            // or the second. `value()` gives an empty head where there is none.
            EXPECT_TRUE(web->heads().value(0).startsWith("GET http://" + site + "/page HTTP/1.1\r\n")
                        || web->heads().value(1).startsWith("GET http://" + site + "/page HTTP/1.1\r\n"));
            EXPECT_THAT(web->heads().join(), testing::HasSubstr("POST http://" + site + "/open/1 HTTP/1.1\r\n"));
            // The chat speaks no HTTP, so it asks the proxy for a bare connection by CONNECT.
            // Where the chat has no way through, not even this request may appear.
            const QByteArray connect = "CONNECT site.example.test:" + QByteArray::number(chatServer.port());
            EXPECT_EQ(web->heads().join().contains(connect), !each.chatFails);
            EXPECT_EQ(siteServer.connections(), siteConnections);
            EXPECT_EQ(chatServer.connections(), chatConnections + (each.chatFails ? 0 : 1));
            continue;
        }
        int toSite = 0;
        int toChat = 0;
        // Requests are told apart by their port, as both servers share one host. Each comparison
        // adds 0 or 1 to its count.
        for (const SocksServer::Request &request : socks->requests()) {
            EXPECT_EQ(request.version, each.scheme.startsWith("socks4") ? 4 : 5);
            EXPECT_EQ(request.host, each.byName ? u"site.example.test"_s : u"127.0.0.1"_s);
            EXPECT_EQ(request.byName, each.byName);
            if (!each.login.isEmpty()) {
                EXPECT_EQ(request.user, u"user"_s);
                EXPECT_EQ(request.password, u"secret"_s);
            }
            toSite += request.port == siteServer.port();
            toChat += request.port == chatServer.port();
        }
        // The page and the tunnel may share a connection or use several, so only the least number
        // is fixed. The chat opens exactly one.
        EXPECT_GE(toSite, 1);
        EXPECT_EQ(toChat, each.chatFails ? 0 : 1);
        // Equal counts show that each connection the server got had been asked for at the proxy,
        // and that none came straight.
        EXPECT_EQ(siteServer.connections() - siteConnections, toSite);
        EXPECT_EQ(chatServer.connections() - chatConnections, toChat);
    }
}

TEST_F(ProxyRoadsTest, AProxyThatCannotBeReachedOrUsedStopsEveryRoadAndNothingGoesStraight)
{
    if (!PrivateNetwork::isInside())
        return rerunWithNames();
    // Shared by most of the cases below. The one without a port falls back to the default, where
    // nobody listens either, and the last has a word where the number should be.
    const QByteArray dead = "127.0.0.1:" + QByteArray::number(deadPort);
    const struct {
        QByteArray proxy;
        /// Whether the roads say so in the log, rather than only failing.
        bool refused = false;
    } cases[] = {
        {"http://" + dead},          {"https://" + dead, true},  {"socks4://" + dead, true},
        {"socks4a://" + dead, true}, {"socks5://" + dead},       {"socks5h://" + dead},
        {"socks5h://127.0.0.1"},     {"gopher://" + dead, true}, {"http://127.0.0.1:port", true},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.proxy.toStdString());
        // Only `all_proxy` is set, so the three roads have no other variable to turn to.
        const Environment environment({{"all_proxy", each.proxy}});
        std::optional<ExpectWarning> refused;
        if (each.refused)
            refused.emplace(QString::fromLatin1(refusal));

        // All three must fail: a road that went straight would succeed here, since both servers
        // are up.
        EXPECT_EQ(reach(u"chat.example.test"_s), Reached{});
    }
    // Plain zeros will do, as the servers are new for this test and none of its cases may touch
    // them.
    EXPECT_EQ(siteServer.connections(), 0);
    EXPECT_EQ(chatServer.connections(), 0);
}

TEST_F(ProxyRoadsTest, EveryRoadReadsNoProxyAlike)
{
    if (!PrivateNetwork::isInside())
        return rerunWithNames();
    const struct {
        const char *list;
        const char *host;
        bool bypassed;
    } cases[] = {
        {"example.test", "chat.example.test", true},
        {"*.example.test", "chat.example.test", true},
        {".example.test", "example.test", true},
        {"CHAT.Example.Test.", "chat.example.test", true},
        {" other.test , chat.example.test", "chat.example.test", true},
        {"*", "notexample.test", true},
        {"127.0.0.0/8", "127.0.0.1", true},
        {"example.test", "notexample.test", false},
        {"chat.example.test", "example.test", false},
        {"127.0.0.1", "chat.example.test", false},
        {"10.0.0.0/8", "127.0.0.1", false},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(std::string(each.list) + " / " + each.host);
        // Both proxies are dead, so a road can succeed only by going straight, and its success
        // shows that the list was obeyed.
        const Environment environment({{"all_proxy", "socks5h://127.0.0.1:" + QByteArray::number(deadPort)},
                                       {"http_proxy", "http://127.0.0.1:" + QByteArray::number(deadPort)},
                                       {"no_proxy", each.list}});
        // libcurl keeps its connections to the site, so requests count rather than connections; the farewell of the
        // last tunnel may come late.
        const auto siteRequests = [this] {
            return std::ranges::count_if(siteServer.heads(),
                                         [](const QByteArray &head) { return !head.startsWith("POST /close/"); });
        };
        const auto siteRequestsBefore = siteRequests();
        const int chatConnections = chatServer.connections();

        // One expected value for all three roads, so a list that they read differently fails the
        // case.
        EXPECT_EQ(reach(QString::fromLatin1(each.host)), (Reached{each.bypassed, each.bypassed, each.bypassed}));
        // A greater count is enough, as the page and the tunnel together make several requests.
        EXPECT_EQ(siteRequests() > siteRequestsBefore, each.bypassed);
        EXPECT_EQ(chatServer.connections() > chatConnections, each.bypassed);
    }
}
