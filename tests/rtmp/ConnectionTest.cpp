/*
 * Runs the client's connection against the fixture's server and checks connecting, calls both
 * ways, refusal, closing, lost calls, timeouts and destruction from inside handlers. Most of it is
 * repeated for each scheme. What must not happen is shown by handlers that fail when they run,
 * with `flushEvents()` or `roundTrip()` giving them their chance first. Timeouts are reached by
 * advancing the manual clock. The last test checks the parsing of addresses alone, without a
 * connection.
 */
#include "rtmp/Address.h"
#include "rtmp/ServerFixture.h"

using namespace rtmp;

namespace {

class OverEachScheme : public ServerFixture, public testing::WithParamInterface<const char *>
{
protected:
    void establish()
    {
        // Waits for success too. A failed assertion here leaves only this helper, and the calling
        // test goes on.
        connectOver(GetParam());
        ASSERT_EQ(nextCode(), code::connectSuccess);
    }
};

INSTANTIATE_TEST_SUITE_P(Connection, OverEachScheme, allSchemes, namedByParameter);

TEST_P(OverEachScheme, ConnectsWithItsArgumentsAndCallsBothWays)
{
    const ValueList arguments{2, nullptr, "база", Value::record({{"id", 1}})};
    // Far more than a 16-bit length can count, which ends at 65,535.
    const QByteArray large(700'000, 'x');
    ValueList replies;
    const auto keep = [&replies](const Value &result) { replies.append(result); };

    connectOver(GetParam(), arguments);
    // Called before the link is up, so the call has to be kept and sent after the connection is
    // accepted. Its reply holds both arguments and proves that it arrived whole.
    connection->call("early", keep, 1, large);
    EXPECT_FALSE(connection->isConnected());
    ASSERT_EQ(nextCode(), code::connectSuccess);

    EXPECT_TRUE(connection->isConnected());
    EXPECT_EQ(session->application(), "chat/lobby");
    EXPECT_EQ(session->arguments(), Value::list(arguments));
    // The scheme's spelling gives the expected flags: "rtmpte" ends in "e" and starts with
    // "rtmpt", so it is both encrypted and tunnelled.
    EXPECT_EQ(session->isEncrypted(), QString(GetParam()).endsWith(u'e'));
    EXPECT_EQ(session->isTunnelled(), QString(GetParam()).startsWith(u"rtmpt"));

    ASSERT_TRUE(waitUntil([&] { return replies.size() == 1; }));
    // The client's handler has no answer for "unknown", so `keep` is not run for it and it is
    // missing from `serverCalls`. "notify" passes no reply handler. Only "ask" adds a second
    // reply, its own argument 0.
    session->call("unknown", keep);
    session->call("notify", {}, "a", true);
    session->call("ask", keep, 0);
    ASSERT_TRUE(waitUntil([&] { return replies.size() == 2; }));
    EXPECT_TRUE(replies == ValueList({Value::list({1, large}), 0}));
    EXPECT_EQ(Value::list(serverCalls), Value::parseJson(R"([["notify", ["a", true]], ["ask", [0]]])"));
}

TEST_P(OverEachScheme, RefusalIsOneStatusWithTheServersRecord)
{
    admit = [this] { session->reject(Value::record({{"application", "ban"}})); };
    connectOver(GetParam());
    connection->call("early");

    EXPECT_EQ(nextCode(), code::connectRejected);
    EXPECT_EQ(lastInfo["application"], "ban");
    EXPECT_TRUE(waitUntil([this] { return !session; }));
    // A minute goes well past the fifteen-second connect timeout, so a timer left running by the
    // refused attempt would show up as a second status.
    clock.advance(1min);
    flushEvents();
    EXPECT_TRUE(codes.isEmpty());
    EXPECT_TRUE(clientCalls.isEmpty());
}

TEST_P(OverEachScheme, ServersLastWordsArriveBeforeItsCloseWhichReleasesTheHandlers)
{
    establish();
    // The count tells who still holds the handlers: each captures a copy, so it is back to 1 only
    // when both lambdas are destroyed.
    const auto kept = std::make_shared<int>();
    session->call("farewell");
    session->close();
    // The client has not yet heard of the close here, whereas "dropped" below is called when it
    // knows. Neither handler may run or be kept.
    connection->call("late", [kept](const Value &) { ADD_FAILURE(); });

    EXPECT_EQ(nextCode(), code::connectClosed);
    EXPECT_EQ(serverCalls.size(), 1);
    EXPECT_FALSE(connection->isConnected());
    connection->call("dropped", [kept](const Value &) { ADD_FAILURE(); });
    EXPECT_EQ(kept.use_count(), 1);

    // A new link must not carry over the old call. The round trip gives "dropped" time to arrive
    // if it had been queued.
    establish();
    roundTrip();
    EXPECT_FALSE(clientCalls.contains("dropped"));
}

TEST_P(OverEachScheme, CallsStillAwaitingTheirRepliesLearnOfTheirLossOnceAndFromTheEventLoop)
{
    establish();
    int losses = 0;
    const auto countLoss = [&losses] { ++losses; };
    const auto replied = std::make_shared<bool>(false);
    // A call that has its reply must not count as lost when the link closes later, so the total
    // below is 2 and not 3.
    connection->callWith(
        u"answered"_s, [replied](const Value &) { *replied = true; }, {}, countLoss);
    ASSERT_TRUE(waitUntil([replied] { return *replied; }));
    connection->callWith(
        u"first"_s, [](const Value &) { ADD_FAILURE(); }, {}, countLoss);
    connection->callWith(
        u"second"_s, [](const Value &) { ADD_FAILURE(); }, {}, countLoss);

    connection->close();
    // Still zero straight after `close()`: the loss handlers run from the event loop and not
    // inside the caller's own call.
    EXPECT_EQ(losses, 0);
    flushEvents();
    EXPECT_EQ(losses, 2);

    // The old link's replies, had any been on their way, reach nobody on the new one.
    establish();
    roundTrip();
    flushEvents();
    EXPECT_EQ(losses, 2);

    connection->callWith(
        u"unanswered"_s, [](const Value &) { ADD_FAILURE(); }, {}, countLoss);
    connection.reset();
    flushEvents();
    EXPECT_EQ(losses, 2) << "a connection that is gone tells nothing";
}

TEST_P(OverEachScheme, ACallThatCannotLeaveLearnsOfItsLossOnceAndFromTheEventLoop)
{
    // 16 << 20 is 16,777,216, one more than the 24-bit length of an RTMP message can hold.
    const QByteArray tooLong(16 << 20, 'x');
    const struct {
        const char *when;
        std::function<void()> before;
    } cases[] = {
        // The link gives up writing at once, and ends from the event loop.
        {"after a message too long to send", [&] { connection->call("upload", {}, tooLong); }},
        {"after its own close", [this] { connection->close(); }},
        {"before any connection", [this] { connection = std::make_unique<SocketConnection>(clock); }},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.when);
        establish();
        each.before();
        int losses = 0;
        connection->callWith(
            u"late"_s, [](const Value &) { ADD_FAILURE(); }, {}, [&losses] { ++losses; });
        EXPECT_EQ(losses, 0);
        flushEvents();
        // In the first case the link is still ending when the call is made, so the end has to be
        // awaited. In the other two the connection is already down.
        ASSERT_TRUE(waitUntil([this] { return !connection->isConnected(); }));
        flushEvents();
        EXPECT_EQ(losses, 1);
        // Otherwise the status that ended this link would be joined to the success code that the
        // next `establish()` compares.
        codes.clear();
    }
}

TEST_P(OverEachScheme, OwnCloseIsSilentAndReachesTheServer)
{
    establish();
    connection->close();
    EXPECT_TRUE(waitUntil([this] { return !session; }));
    EXPECT_TRUE(codes.isEmpty());
}

TEST_P(OverEachScheme, HandlerMayCloseReconnectOrDestroyTheConnection)
{
    // The deed that destroys the connection stands last, since the loop makes no new one.
    const std::function<void()> deeds[] = {
        [this] { connection->close(); },
        [this] { connection->connectTo(u"none://"_s, {}); },
        [this] { connection.reset(); },
    };
    for (const auto &deed : deeds) {
        codes.clear();
        establish();
        const auto calls = std::make_shared<int>(0);
        // The handler reads `calls` after the deed is done, so the connection has to keep a
        // running handler alive even when the deed destroys the connection itself.
        connection->setCallHandler([calls, deed](const QString &, const Value &) {
            deed();
            return Value(++*calls);
        });
        session->call("first", [](const Value &) { ADD_FAILURE(); });
        session->call("second");

        ASSERT_TRUE(waitUntil([&] { return *calls > 0; }));
        flushEvents();
        // Exactly one: "second" was sent over the same link and must not be handed out after the
        // deed.
        EXPECT_EQ(*calls, 1);
    }
}

TEST_P(OverEachScheme, ReplyHandlerMayDestroyTheConnection)
{
    establish();
    connection->call("first", [this](const Value &) { connection.reset(); });
    connection->call("second", [](const Value &) { ADD_FAILURE(); });
    EXPECT_TRUE(waitUntil([this] { return !connection; }));
    flushEvents();
}

TEST_P(OverEachScheme, ClosedPortFailsAndTheReceiverMayDestroyTheConnection)
{
    QTcpServer vacated;
    ASSERT_TRUE(vacated.listen(QHostAddress::LocalHost));
    // The port number can be asked only while the server listens, so the server closes just after
    // the attempt begins and nobody answers there.
    connection->connectTo(localUrl(GetParam(), vacated.serverPort()), {});
    vacated.close();
    // Qt calls receivers in the order they were connected. The fixture's receiver therefore
    // records the code before this one destroys the connection.
    QObject::connect(connection.get(), &Connection::statusReceived, [this] { connection.reset(); });

    EXPECT_EQ(nextCode(), code::connectFailed);
    flushEvents();
}

TEST_P(OverEachScheme, SilentPeerFailsTheAttemptAfterFifteenSeconds)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    connection->connectTo(localUrl(GetParam(), silent.serverPort()), {});
    // The peer has taken the socket's connection but never writes, so only the timeout can end the
    // attempt.
    ASSERT_TRUE(waitUntil([&] { return silent.hasPendingConnections(); }));

    // One millisecond short of the limit nothing may be reported; the next one makes 15,000 and
    // must bring the failure.
    clock.advance(14'999ms);
    flushEvents();
    EXPECT_TRUE(codes.isEmpty());
    clock.advance(1ms);
    flushEvents();
    EXPECT_EQ(nextCode(), code::connectFailed);
}

using ConnectionTest = ServerFixture;

TEST_F(ConnectionTest, AcceptedConnectionOutlivesTheConnectTimeout)
{
    connectOver("rtmpe");
    ASSERT_EQ(nextCode(), code::connectSuccess);
    clock.advance(1h);
    roundTrip();
    EXPECT_TRUE(codes.isEmpty());
}

TEST_F(ConnectionTest, ErrorReplyReleasesItsHandlerUncalled)
{
    connectOver("rtmp");
    const auto kept = std::make_shared<int>();
    connection->call("unknown", [kept](const Value &) { ADD_FAILURE(); });
    // The earlier call has been dealt with by the time this later exchange is over, so the count
    // can be checked without waiting for the handler.
    roundTrip();
    EXPECT_EQ(kept.use_count(), 1);
}

TEST_F(ConnectionTest, ForeignSchemeFailsLaterUnlessSuperseded)
{
    connectOver("rtmps");
    // The failure is not reported from inside the connecting call, so a caller has time to start
    // another attempt.
    EXPECT_TRUE(codes.isEmpty());
    EXPECT_EQ(nextCode(), code::connectFailed);

    // The second attempt replaces the first, whose waiting failure must be dropped. If it came, it
    // would stand before the success.
    connectOver("http");
    connectOver("rtmp");
    EXPECT_EQ(nextCode(), code::connectSuccess);
}

TEST_F(ConnectionTest, ErrorComesBeforeTheEndingStatusWhichClosingSuppresses)
{
    const QByteArray tooLong(16 << 20, 'x');
    bool closeOnError = false;
    QObject::connect(connection.get(), &Connection::errorOccurred, [&](Connection::Error error) {
        EXPECT_EQ(error, Connection::Error::InputOutput);
        codes.append("error");
        if (closeOnError)
            connection->close();
    });

    // In the first round the error is followed by the ending status, and `nextCode()` joins the
    // two. In the second the handler closes the connection, which leaves "error" alone.
    for (const QString &expected : {QString(u"error "_s + code::connectFailed), u"error"_s}) {
        connectOver("rtmp");
        ASSERT_EQ(nextCode(), code::connectSuccess);
        connection->call("upload", {}, tooLong);
        EXPECT_TRUE(codes.isEmpty());
        EXPECT_EQ(nextCode(), expected);
        closeOnError = true;
    }
}

TEST(Address, SchemeChoosesTheRoadAndTheDefaultPort)
{
    // Each address holds host, port, application, encrypted and tunnelled. The scheme's case does
    // not matter, the default port is 1935 or, through the tunnel, 80, and the query stays
    // undecoded in the application. IPv6 brackets are dropped. A port above 65,535 or a missing
    // host gives no address.
    const std::pair<QString, std::optional<Address>> cases[] = {
        {"rtmp://tv.test/live", Address{"tv.test", 1935, "live", false, false}},
        {"RTMPE://tv.test/a/b?k=%2F", Address{"tv.test", 1935, "a/b?k=%2F", true, false}},
        {"rtmpt://tv.test/live", Address{"tv.test", 80, "live", false, true}},
        {"rtmpte://tv.test", Address{"tv.test", 80, "", true, true}},
        {"rtmpte://[::1]:4000/live", Address{"::1", 4000, "live", true, true}},
        {"rtmps://tv.test/live", std::nullopt},
        {"rtmp://tv.test:70000/live", std::nullopt},
        {"rtmp:///live", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[url, expected] : cases)
        EXPECT_TRUE(Address::parse(url) == expected) << url.toStdString();
}

} // namespace
