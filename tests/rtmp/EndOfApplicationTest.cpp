// The application ends with its event loop over: what is left to that loop then is never delivered, and Qt destroys
// it with the application under the lock that posting takes. The connection, torn down at that moment with calls
// awaiting their replies and, through the tunnel, with a farewell to send, must leave nothing there that posts as it
// dies.

#include "support/EndOfApplication.h"
#include "platform/HttpEngine.h"
#include "rtmp/ServerFixture.h"

using namespace rtmp;

namespace {

class EndOfApplication : public ServerFixture, public testing::WithParamInterface<const char *>
{
};

INSTANTIATE_TEST_SUITE_P(Connection, EndOfApplication, allSchemes, namedByParameter);

TEST_P(EndOfApplication, ComesAtOnceAfterTheConnectionIsDestroyedWithCallsAwaitingTheirReplies)
{
    static bool lossTold = false;
    expectEndsWithTheApplication(
        [this] {
            connectOver(GetParam());
            ASSERT_EQ(nextCode(), code::connectSuccess);
            // What a call's handlers keep alive may leave its own end to the event loop, as a popup does.
            const std::shared_ptr<QObject> kept(new QObject, [](QObject *object) { object->deleteLater(); });
            for (const QString &name : {u"first"_s, u"second"_s})
                connection->callWith(
                    name, [kept](const Value &) {}, {}, [kept] { lossTold = true; });
            connection.reset();
        },
        [] { return !lossTold; });
}

TEST_F(EndOfApplication, ComesAtOnceWhileATunnelsFarewellHoldsTheHttpEngineWithARequestInFlight)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    expectEndsWithTheApplication([&] {
        connectOver("rtmpte");
        ASSERT_EQ(nextCode(), code::connectSuccess);
        // Its context outlives the application, as nothing is destroyed after it.
        HttpEngine::shared()->send(clock,
                                   {.url = QUrl(u"http://127.0.0.1:%1/"_s.arg(silent.serverPort())), .longest = 1min},
                                   new QObject, [](const HttpEngine::Outcome &) { ADD_FAILURE(); });
        ASSERT_TRUE(waitUntil([&] { return silent.hasPendingConnections(); }));
        connection.reset();
    });
}

} // namespace
