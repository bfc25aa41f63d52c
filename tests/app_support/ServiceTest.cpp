/*
 * Swaps the scripted server for a local service and keeps the two in step. The base class has
 * already launched a scripted run, so the constructor ends it, redirects the addresses and HTTP,
 * and launches again. The helpers act and then call `settle`, so that a test can check results at
 * once.
 */
#include "app_support/ServiceTest.h"

#include "platform/NetworkHttp.h"

ServiceTest::ServiceTest()
{
    quit();
    platform.storage().files.clear();
    platform.http().network = std::make_unique<NetworkHttp>(platform.clock());
    launchConfig.chatServer = service.chatAddress();
    launchConfig.dorveskSiteUrl = launchConfig.channelSiteUrl = launchConfig.logCollectorUrl = service.siteUrl();

    relaunchWith([this] {
        auto connection = std::make_unique<rtmp::SocketConnection>(platform.clock());
        // Only the run's first connection, the one to the chat server, is kept for `link()`.
        if (!m_link)
            m_link = connection.get();
        return connection;
    });
    EXPECT_TRUE(waitUntil([] { return app().state() == QX::Normal; }));
    settle();
}

ServiceTest::~ServiceTest()
{
    // `service` is destroyed before the base destructor runs, so the application has to end here.
    quit();
}

void ServiceTest::settle()
{
    // Catching up takes one call. A first round brings in the callbacks, which may set off calls of their own.
    Peer::catchUp(link());
    quint64 before = 0;
    do {
        before = service.chat().callCount();
        // From 10 calls, a quiet round ends at 11 and stops the loop; 12 means that the
        // application called too, and another round follows.
        Peer::catchUp(link());
    } while (service.chat().callCount() > before + 1);
}

void ServiceTest::signInAs(const QString &name)
{
    app().logInSession(account(name).sessionId);
    settle();
}

void ServiceTest::watch(const QString &channelId)
{
    app().play(channelId);
    settle();
}

void ServiceTest::announce(const QString &line)
{
    service.command(line);
    settle();
}

QXUserPtr ServiceTest::seededUser(const QString &name)
{
    return QXUser::createFromFMS(service.world().record(account(name)));
}

Peer &ServiceTest::join(const QString &name)
{
    Peer &peer = service.join(name);
    peer.watch(u"1"_s);
    settle();
    return peer;
}
