/*
 * Talks to the server in raw HTTP over a plain socket, and through the real client for the tunnel
 * whose client vanishes. The HTTP handler echoes the decoded path and the field "name", so one
 * look at the answer shows how the request was parsed. Time passes only when a test advances the
 * clock.
 */
#include "rtmp/ServerFixture.h"

#include <QTcpSocket>

namespace {

class ServerTest : public ServerFixture
{
protected:
    ServerTest()
    {
        server.setHttpHandler([](const HttpRequest &request) {
            return HttpResponse::ok("text/plain", u"<%1 %2>"_s.arg(request.path, request.field("name")).toUtf8());
        });
    }

    /// Sends the pieces apart, and gives all that the server says until it closes.
    QByteArray converse(const QList<QByteArray> &pieces)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        EXPECT_TRUE(socket.waitForConnected());
        for (const QByteArray &piece : pieces) {
            socket.write(piece);
            socket.flush();
            // Lets the server read this piece before the next is written; otherwise several could
            // arrive as one.
            flushEvents();
        }
        EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
        return socket.readAll();
    }

    QByteArray post(const QByteArray &path)
    {
        // The body is the single zero byte that Content-Length announces. HTTP/1.0 has the
        // connection close after the answer, and converse() returns only then.
        return converse({"POST " + path + " HTTP/1.0\r\nContent-Length: 1\r\n\r\n" + '\0'});
    }
};

TEST_F(ServerTest, AnswersSplitAndPipelinedHttpRequestsInOrder)
{
    // The cuts fall inside the blank line that ends the first head, between the header fields of
    // the second, and inside its body. The body has 13 bytes: 5 in "name=" and 8 in "%D1%8F+1",
    // which decodes to "я 1".
    const QByteArray answers = converse({"GET /a%20b?name=x%2By HTTP/1.1\r\nHost: h\r", "\n\r\nPOST /form HTTP/1.1\r\n",
                                         "content-LENGTH: 13\r\nConnection: close\r\n\r\nname=", "%D1%8F+1"});
    EXPECT_THAT(answers.toStdString(), testing::MatchesRegex("HTTP/1.1 200.*</a b x\\+y>HTTP/1.1 200.*</form я 1>"));
}

TEST_F(ServerTest, RefusesMalformedHttp)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"GET\r\n\r\n", "400"},
        {"GET / HTTP/1.1\r\nno colon\r\n\r\n", "400"},
        {"GET /" + QByteArray(20'000, 'a'), "400"},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", "400"},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "411"},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "413"},
    };
    for (const auto &[request, status] : cases)
        EXPECT_EQ(converse({request}).left(12), "HTTP/1.1 " + status);
}

TEST_F(ServerTest, ForgetsATunnelThatNeverGreets)
{
    // The id is the last line of the answer, once the newline that ends the body is trimmed.
    const QByteArray id = post("/open/1").trimmed().split('\n').last();
    EXPECT_TRUE(post("/idle/" + id + "/0").startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(post("/idle/guess/0").startsWith("HTTP/1.1 404"));
    clock.advance(30s);
    EXPECT_TRUE(post("/idle/" + id + "/1").startsWith("HTTP/1.1 404"));
}

TEST_F(ServerTest, EndsTheSessionOfATunnelClientThatVanished)
{
    connectOver("rtmpt");
    ASSERT_EQ(nextCode(), rtmp::code::connectSuccess);
    connection.reset();
    EXPECT_TRUE(waitUntil([this] {
        // Each check moves the clock on another minute, until the server gives the session up and
        // the guarded pointer turns null.
        clock.advance(1min);
        return !session;
    }));
}

} // namespace
