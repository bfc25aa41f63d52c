#pragma once

#include "app_support/AppTest.h"
#include "service_support/LocalService.h"

/// The real application against the local service, over the real link and real HTTP, both on the test's clock. A test
/// begins as a guest on the channel grid, and names users as the service's seed does.
class ServiceTest : public AppTest
{
protected:
    ServiceTest();
    ~ServiceTest() override;

    /// Waits until the service has answered every call of the application, those that its answers led to included.
    /// HTTP is not covered: wait for its outcome with `waitUntil`.
    void settle();

    // Each of these settles.
    void signInAs(const QString &name);
    /// Opens the channel, and with it its room. There is no video.
    void watch(const QString &channelId = u"1"_s);
    /// Runs a line of the service's console, such as `all onQueenWin "@olga"`.
    void announce(const QString &line);

    /// The application's connection to the chat server.
    rtmp::Connection &link() const { return *m_link; }
    service::Account &account(const QString &name) { return service.account(name); }
    /// That account as the application would get it now.
    QXUserPtr seededUser(const QString &name);
    /// A second client, signed in as that account and watching channel 1.
    Peer &join(const QString &name);

    LocalService service{platform.clock()};

private:
    // These script a server, and here there is a real one.
    using AppTest::server;
    using AppTest::signIn;

    rtmp::Connection *m_link = nullptr;
};
