#include "platform/NetworkHttp.h"
#include "platform/ManualClock.h"
#include "support/FloodServer.h"
#include "support/Testing.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

using Outcome = std::optional<QByteArray>;

QByteArray response(const QByteArray &status, const QByteArray &body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// A key and a certificate of its own for 127.0.0.1, made once.
const QSslConfiguration &selfSigned()
{
    static const QSslConfiguration configuration = [] {
        const QTemporaryDir folder;
        QFile pem(folder.filePath("server.pem"));
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-addext",
                                  "subjectAltName=IP:127.0.0.1", "-keyout", pem.fileName(), "-out", pem.fileName()});
        QSslConfiguration made;
        if (openssl.waitForFinished() && pem.open(QIODevice::ReadOnly)) {
            const QByteArray keyAndCertificate = pem.readAll();
            made.setPrivateKey(QSslKey(keyAndCertificate, QSsl::Rsa));
            made.setLocalCertificate(QSslCertificate(keyAndCertificate));
        }
        return made;
    }();
    return configuration;
}

/// The client trusts the certificate of this configuration while it lasts.
class Trusting
{
public:
    explicit Trusting(const QSslConfiguration &server)
    {
        QSslConfiguration trusting = m_usual;
        trusting.addCaCertificate(server.localCertificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    Trusting(const Trusting &) = delete;
    Trusting &operator=(const Trusting &) = delete;
    ~Trusting() { QSslConfiguration::setDefaultConfiguration(m_usual); }

private:
    QSslConfiguration m_usual = QSslConfiguration::defaultConfiguration();
};

class NetworkHttpTest : public testing::Test
{
protected:
    /// Answers each request that ends in `requestEnd` with the given bytes, whatever they are, and hangs up.
    QUrl serve(QTcpServer &server, const QByteArray &answer, const QByteArray &requestEnd = "\r\n\r\n")
    {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [=, this, &server] {
            QTcpSocket *socket = server.nextPendingConnection();
            QObject::connect(socket, &QIODevice::readyRead, [=, this] {
                received += socket->readAll();
                if (received.endsWith(requestEnd)) {
                    socket->write(answer);
                    socket->disconnectFromHost();
                }
            });
        });
        return u"http://127.0.0.1:%1/path"_s.arg(server.serverPort());
    }

    Http::Handler handler()
    {
        return [this](const Outcome &outcome) { outcomes.push_back(outcome); };
    }

    Outcome onlyOutcome()
    {
        EXPECT_TRUE(outcomes.empty()) << "The handler ran inside the request";
        EXPECT_TRUE(waitUntil([this] { return !outcomes.empty(); }));
        flushEvents();
        EXPECT_EQ(outcomes.size(), 1);
        return std::exchange(outcomes, {}).at(0);
    }

    Outcome get(const QUrl &url)
    {
        http.get(url, &context, handler());
        return onlyOutcome();
    }

    ManualClock clock;
    NetworkHttp http{clock};
    QObject context;
    QByteArray received;
    std::vector<Outcome> outcomes;
};

} // namespace

TEST_F(NetworkHttpTest, PostsAnEncodedForm)
{
    const QByteArray body = "a%26b=1%2B1%3D2&nick=%D1%8F";
    QTcpServer server;

    http.post(serve(server, response("200 OK", "done"), body), {{"a&b", "1+1=2"}, {"nick", "я"}}, &context, handler());

    EXPECT_EQ(onlyOutcome(), "done"_ba);
    EXPECT_TRUE(received.startsWith("POST /path "));
    EXPECT_TRUE(received.contains("application/x-www-form-urlencoded"));
}

TEST_F(NetworkHttpTest, EveryBadAnswerIsOneFailure)
{
    const QByteArray answers[] = {
        response("404 Not Found", "page"),
        response("200 OK", "cut short").chopped(3),
        response("200 OK", QByteArray(Http::maxBodyBytes + 1, 'x')),
        response("302 Found\r\nLocation: file:///etc/hostname", ""),
        "no HTTP at all\r\n\r\n",
    };
    for (const QByteArray &answer : answers) {
        QTcpServer server;
        EXPECT_FALSE(get(serve(server, answer))) << answer.left(40).toStdString();
    }
}

TEST_F(NetworkHttpTest, RefusesOtherSchemes)
{
    for (const char *address : {"file:///etc/hostname", "qrc:/locale/ru_RU/base.json", "data:,text", ""})
        EXPECT_FALSE(get(QUrl(address))) << address;
}

TEST_F(NetworkHttpTest, OnlyATrustedCertificateIsTaken)
{
    const QSslConfiguration configuration = selfSigned();
    ASSERT_FALSE(configuration.privateKey().isNull() || configuration.localCertificate().isNull());
    QSslServer server;
    server.setSslConfiguration(configuration);
    QUrl url = serve(server, response("200 OK", "secret"));
    url.setScheme("https");

    EXPECT_FALSE(get(url));
    EXPECT_EQ(received, "");

    const Trusting trusting(configuration);
    EXPECT_EQ(get(url), "secret"_ba);
    EXPECT_TRUE(received.startsWith("GET /path HTTP/1.1\r\nHost: 127.0.0.1:"));
}

TEST_F(NetworkHttpTest, ARequestEndsSilentlyWithItsContext)
{
    QTcpServer server;
    const QUrl url = serve(server, response("200 OK", "body"));
    {
        QObject shortLived;
        http.get(url, &shortLived, [](const Outcome &) { FAIL(); });
        http.get(QUrl("ftp://127.0.0.1"), &shortLived, [](const Outcome &) { FAIL(); });
    }

    EXPECT_EQ(get(url), "body"_ba);
}

TEST_F(NetworkHttpTest, AnAnswerPastItsBoundOrItsTimeIsCutOff)
{
    using Flow = FloodServer::Flow;
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray overLong = ok + "Content-Length: " + QByteArray::number(Http::maxBodyBytes + 1) + "\r\n\r\n";
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    const QByteArray piece(64 << 10, 'x');
    const struct {
        const char *name;
        FloodServer::Answer answer;
    } cases[] = {
        {"endless chunks", endlessChunks()},
        {"longer than it says", {overLong, Flow::Flood, piece}},
        {"too long, up to the end", {ok + "\r\n", Flow::Flood, piece}},
        {"chunks that trickle", {chunked, Flow::Trickle, "1\r\nx\r\n"}},
        {"a body that trickles", {ok + "Content-Length: 100000\r\n\r\n", Flow::Trickle, "x"}},
    };
    // The system's socket buffers on both ends, which the client does not hold.
    constexpr qint64 slackBytes = qint64{2} << 20;
    const Trusting trusting(selfSigned());
    for (const bool overTls : {false, true}) {
        for (const auto &each : cases) {
            const FloodServer::Answer &answer = each.answer;
            SCOPED_TRACE(std::string(each.name) + (overTls ? " over TLS" : ""));
            FloodServer server([&answer](const QByteArray &) { return answer; },
                               overTls ? selfSigned() : QSslConfiguration());
            http.get(QUrl(server.url("/picture")), &context, handler());
            if (answer.flow == Flow::Trickle) {
                // Every byte comes well within any silence that a transfer might be allowed.
                EXPECT_FALSE(waitUntil([this] { return !outcomes.empty(); }, 300ms));
                clock.advance(NetworkHttp::longestRequest);
            }
            EXPECT_EQ(onlyOutcome(), std::nullopt);
            EXPECT_TRUE(waitUntil([&server] { return server.cutOff(); }));
            EXPECT_LE(server.flooded(), Http::maxBodyBytes + slackBytes);
        }
    }
}

TEST_F(NetworkHttpTest, FollowsAFewRedirects)
{
    const auto redirect = [](const QByteArray &to) {
        return FloodServer::Answer{"HTTP/1.1 303 See Other\r\nLocation: " + to + "\r\nContent-Length: 0\r\n\r\n"};
    };
    FloodServer server([&](const QByteArray &head) {
        if (head.startsWith("POST /form "))
            return redirect("/moved?x=1");
        if (head.startsWith("GET /moved?x=1 "))
            return FloodServer::Answer{response("200 OK", "there")};
        if (head.startsWith("GET /loop/"))
            return redirect("/loop/" + QByteArray::number(server.heads().size()));
        return FloodServer::Answer{response("404 Not Found", "")};
    });

    http.post(QUrl(server.url("/form")), {{"a", "b"}}, &context, handler());
    EXPECT_EQ(onlyOutcome(), "there"_ba);
    EXPECT_FALSE(get(QUrl(server.url("/loop/0"))));
    EXPECT_LE(server.heads().size(), 2 + 6);
}
