#include "platform/HttpEngine.h"
#include "platform/ManualClock.h"
#include "support/EndOfApplication.h"

#include <QTcpServer>

namespace {

// Objects that make requests die after the event loop has ended, as the application is taken down. The handlers of
// their requests must not be left where only the application's destruction would release them.
TEST(HttpEngineAtTheEnd, HandlersOfRequestsDroppedAfterTheEventLoopAreNotLeftToTheApplication)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    ManualClock clock;
    expectEndsWithTheApplication([&] {
        std::shared_ptr<HttpEngine> engine = HttpEngine::shared();
        auto context = std::make_unique<QObject>();
        // What a handler keeps alive may leave its own end to the event loop, as a popup does.
        const std::shared_ptr<QObject> kept(new QObject, [](QObject *object) { object->deleteLater(); });
        engine->send(clock, {.url = QUrl(u"http://127.0.0.1:%1/"_s.arg(silent.serverPort())), .longest = 1min},
                     context.get(), [kept](const HttpEngine::Outcome &) { ADD_FAILURE(); });
        ASSERT_TRUE(waitUntil([&] { return silent.hasPendingConnections(); }));
        context.reset();
        engine.reset();
    });
}

} // namespace
