/*
 * Runs the tunnel against local servers that flood, trickle or answer well, and checks what it
 * sends, when it gives up and which way it goes. open() starts a server that treats one command
 * specially, then a tunnel towards it, whose endings are collected. The tunnel opens with a
 * request for an id, then sends or idles under that id with a running number, and says goodbye
 * with a close when destroyed. The clock is manual, so timeouts strike only when a test advances
 * it, while waitUntil() waits for real network traffic.
 */
#include "rtmp/transport/TunnelTransport.h"
#include "platform/HttpEngine.h"
#include "platform/ManualClock.h"
#include "platform/NetworkHttp.h"
#include "rtmp/PrivateNetwork.h"
#include "support/FloodServer.h"
#include "support/ProxyServer.h"
#include "support/Testing.h"

#include <QTemporaryFile>

using namespace rtmp;

namespace {

const QByteArray opened = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nid\n";
const QByteArray quiet = "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n\x01";

/// The tunnel against a server that answers one of its commands with a hostile answer and the others well.
class TunnelTransportTest : public testing::Test
{
protected:
    void open(const QByteArray &command, const FloodServer::Answer &hostile)
    {
        // Command and answer are captured by value, as the server calls this long after open() has
        // returned.
        server = std::make_unique<FloodServer>([command, hostile](const QByteArray &head) -> FloodServer::Answer {
            if (head.startsWith("POST /" + command + '/'))
                return hostile;
            return {head.startsWith("POST /open/") ? opened : quiet};
        });
        tunnel = std::make_unique<TunnelTransport>("127.0.0.1", server->port(), farewells, clock);
        QObject::connect(tunnel.get(), &Transport::ended, [this](const Ending &ending) { endings.append(ending); });
    }

    ManualClock clock;
    // Declared before the tunnel and so destroyed after it: the closing request goes out when the
    // tunnel is already gone.
    QObject farewells;
    std::unique_ptr<FloodServer> server;
    std::unique_ptr<TunnelTransport> tunnel;
    QList<Ending> endings;
};

} // namespace

TEST_F(TunnelTransportTest, AnAnswerPastItsBoundOrItsTimeEndsTheTunnelAsAFailure)
{
    using Flow = FloodServer::Flow;
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray piece(64 << 10, '\x02');
    const struct {
        const char *name;
        FloodServer::Answer answer;
    } answers[] = {
        {"endless chunks", endlessChunks()},
        {"too long, up to the end", {ok + "\r\n", Flow::Flood, piece}},
        {"chunks that trickle", {ok + "Transfer-Encoding: chunked\r\n\r\n", Flow::Trickle, "1\r\n\x01\r\n"}},
        {"a body that trickles", {ok + "Content-Length: 1000000\r\n\r\n", Flow::Trickle, "\x01"}},
    };
    // The system's socket buffers on both ends, which the tunnel does not hold.
    constexpr qint64 slackBytes = qint64{2} << 20;
    for (const QByteArray command : {"open", "idle", "send", "close"}) {
        for (const auto &each : answers) {
            SCOPED_TRACE((command + ", " + each.name).toStdString());
            open(command, each.answer);
            // The tunnel posts a send only when it has bytes to carry; otherwise it idles.
            if (command == "send")
                tunnel->write("hello");
            if (command == "close") {
                // Three requests mean that the opening was answered and the tunnel is in use, so
                // destroying it has an id to close.
                EXPECT_TRUE(waitUntil([this] { return server->heads().size() >= 3; }));
                tunnel.reset();
            }
            if (each.answer.flow == Flow::Trickle) {
                EXPECT_TRUE(waitUntil([this] { return server->flooded() >= 3; }));
                // However long the trickle has taken in real time, the clock has stood still, so
                // the tunnel must still be waiting.
                EXPECT_TRUE(endings.isEmpty());
                clock.advance(TunnelTransport::answerTimeout);
            }
            EXPECT_TRUE(waitUntil([this] { return server->cutOff(); }));
            // The server counts what it managed to write, which includes bytes that the tunnel
            // never read.
            EXPECT_LE(server->flooded(), TunnelTransport::maxAnswerBytes + slackBytes);
            // For the close the tunnel itself is gone, and nobody is left to report an ending;
            // only the cut connection shows that the answer was bounded.
            if (command != "close") {
                EXPECT_TRUE(waitUntil([this] { return !endings.isEmpty(); }));
                ASSERT_EQ(endings.size(), 1);
                EXPECT_EQ(endings[0].cause, Ending::Cause::Failed);
            }
            // The tunnel goes before the next open() replaces the server it talks to, and the
            // endings are cleared so that the next round again expects exactly one.
            tunnel.reset();
            endings.clear();
        }
    }
}

TEST_F(TunnelTransportTest, CarriesBytesBothWaysOverOneConnection)
{
    // The first byte of an answer's body is not data for the receiver. The chunks hold "\x01o" and
    // "k!\n", which must come out as "ok!\n" although the text is split between them.
    const QByteArray answer =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n\x01o\r\n3\r\nk!\n\r\n0\r\n\r\n";
    open("send", {answer});
    QByteArray received;
    QObject::connect(tunnel.get(), &Transport::received, [&received](const QByteArray &bytes) { received += bytes; });
    tunnel->write("hello");

    EXPECT_TRUE(waitUntil([&received] { return received == "ok!\n"; }));
    // The opening and the sending shared one kept-alive connection.
    EXPECT_EQ(server->connections(), 1);
    tunnel.reset();
    EXPECT_TRUE(waitUntil([this] { return server->heads().last().startsWith("POST /close/id/"); }));
    for (const QByteArray &head : server->heads())
        EXPECT_TRUE(head.contains("Content-Type: application/x-fcs\r\n")) << head.toStdString();
    // The write came before the id was known, so its bytes go out in the first request after the
    // opening, numbered 0.
    EXPECT_TRUE(server->heads()[1].startsWith("POST /send/id/0 HTTP/1.1\r\n"));
}

TEST_F(TunnelTransportTest, GoesThroughTheProxyThatTheEnvironmentNames)
{
    ProxyServer proxy([](const QByteArray &head) { return head.contains("/open/1 ") ? opened : quiet; });
    // In force before open() builds the tunnel, and until the test ends.
    const UsingProxy named(proxy.address());
    open("idle", {quiet});
    tunnel->write("hello");

    EXPECT_TRUE(waitUntil([&proxy] { return proxy.heads().size() >= 3; }));
    const QByteArray origin = "http://127.0.0.1:" + QByteArray::number(server->port());
    // A proxy is given the whole address in the request line, where a server gets only the path.
    EXPECT_TRUE(proxy.heads()[0].startsWith("POST " + origin + "/open/1 HTTP/1.1\r\n"));
    EXPECT_TRUE(proxy.heads()[1].startsWith("POST " + origin + "/send/id/0 HTTP/1.1\r\n"));
    // The proxy answered by itself, so a request seen here would have gone around it.
    EXPECT_TRUE(server->heads().isEmpty());
    EXPECT_TRUE(endings.isEmpty());
}

TEST_F(TunnelTransportTest, NeverWaitsBehindSlowPicturesThroughTheSameProxy)
{
    // In a network of its own, where nothing answers at either site's address but the proxy.
    if (!PrivateNetwork::isInside())
        return PrivateNetwork::rerunCurrentTest();
    // The proxy answers for both sites itself: the pictures at 500 bytes a second, the tunnel at once.
    const QByteArray pictureSite = "http://127.0.0.1:1/";
    const QByteArray picture = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n";
    FloodServer proxy([&](const QByteArray &head) -> FloodServer::Answer {
        // Ten bytes every 20 ms make 500 a second. At that rate one picture takes 200 seconds, so
        // none finishes during the test and each holds its place.
        if (head.startsWith("GET " + pictureSite))
            return {picture, FloodServer::Flow::Trickle, QByteArray(100000, 'x'), 10, 20ms};
        return {head.contains("/open/1 ") ? opened : quiet};
    });
    const UsingProxy named("http://127.0.0.1:" + QByteArray::number(proxy.port()));
    NetworkHttp pictures(clock);
    constexpr int pictureCount = 30;
    for (int each = 0; each < pictureCount; ++each)
        pictures.get(QUrl(pictureSite + "picture/" + QByteArray::number(each)), &farewells, [](const auto &) {});
    // Wait until the pictures hold as many connections as one site may have, so that the tunnel
    // starts against a full house.
    EXPECT_TRUE(waitUntil([&proxy] { return proxy.connections() >= HttpEngine::maxAnswersFromASite; }));

    // The other port makes this a different site behind the same proxy, with no share in the
    // pictures' limit.
    tunnel = std::make_unique<TunnelTransport>("127.0.0.1", 2, farewells, clock);
    const auto tunnelled = [&proxy] {
        return std::count_if(proxy.heads().cbegin(), proxy.heads().cend(),
                             [](const QByteArray &head) { return head.startsWith("POST http://127.0.0.1:2/"); });
    };
    EXPECT_TRUE(waitUntil([&] { return tunnelled() >= 5; }, 10s));
    tunnel->write("hello");
    EXPECT_TRUE(waitUntil(
        [&] {
            return std::any_of(proxy.heads().cbegin(), proxy.heads().cend(),
                               [](const QByteArray &head) { return head.startsWith("POST http://127.0.0.1:2/send/"); });
        },
        10s));
    const auto picturesAsked = std::count_if(proxy.heads().cbegin(), proxy.heads().cend(), [&](const QByteArray &head) {
        return head.startsWith("GET " + pictureSite);
    });
    // The pictures past the limit are still queued, which shows that the tunnel got through while
    // the limit was in force, not because it was lifted.
    EXPECT_EQ(picturesAsked, HttpEngine::maxAnswersFromASite);
    EXPECT_TRUE(endings.isEmpty());
}

TEST_F(TunnelTransportTest, ReachesItsServerOverIPv4WhileItsIPv6AddressIsBlackHoled)
{
    // The name leads first to an IPv6 address that swallows every packet, then to 127.0.0.1. Tried in turn, the first
    // would hold the tunnel for longer than it waits for an answer.
    if (!PrivateNetwork::isInside()) {
        QTemporaryFile hosts;
        EXPECT_TRUE(hosts.open());
        hosts.write("2001:db8::1 dual.test\n127.0.0.1 dual.test\n");
        // The rerun reads the file by its name, so the contents must have left this process's
        // buffer. The file itself lasts until the rerun returns, as hosts lives to the end of this
        // block.
        hosts.flush();
        // The fixed neighbour entry lets packets leave for a hardware address that nobody has.
        // Without it, address resolution would fail and report the host unreachable, and the
        // tunnel would move on quickly instead of hanging. With nodad the local address is usable
        // at once.
        const QString blackHole = u"ip link add v0 type veth peer name v1 && ip link set v0 up && ip link set v1 up"
                                  " && ip -6 addr add 2001:db8::2/64 dev v0 nodad"
                                  " && ip -6 neigh add 2001:db8::1 lladdr 02:00:00:00:00:01 dev v0 nud permanent"_s;
        return PrivateNetwork::rerunCurrentTest(blackHole + u" && mount --bind "_s + hosts.fileName()
                                                + u" /etc/hosts"_s);
    }
    open("send", {quiet});
    // open() is wanted here for its server; its tunnel to the plain address gives way at once to
    // one that goes by the name.
    tunnel = std::make_unique<TunnelTransport>("dual.test", server->port(), farewells, clock);

    // A third of the answer's time limit leaves no room for waiting out the IPv6 attempt first.
    EXPECT_TRUE(waitUntil([this] { return server->heads().size() >= 2; }, TunnelTransport::answerTimeout / 3));
    EXPECT_TRUE(server->heads().value(0).startsWith("POST /open/1 HTTP/1.1\r\nHost: dual.test:"));
}
