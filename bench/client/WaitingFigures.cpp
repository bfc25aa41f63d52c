/*
 * Measures what the client costs while nothing plays: on the grid, on a stream without a
 * publisher, and while its server refuses it. Each state is first confirmed on the client and then
 * measured for the same period.
 */
#include "ClientFigures.h"

#include <QTcpServer>

namespace {

using WaitingFigures = ClientFigures;

constexpr QSize tabletSize{1280, 800};
constexpr auto period = 5s;

/// Where nothing listens on loopback, so that each attempt is refused at once.
QString refusingAddress()
{
    // The system picks a free port, and the server gives it up on return.
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    return u"127.0.0.1:%1"_s.arg(server.serverPort());
}

void reportWaiting(Client &client, const QString &name, double cpuTarget)
{
    idleUntil(now() + 1s);
    // cpuPercent waits out the period, so the frames counted around it span the same 5 s: 300
    // frames are 60 a second.
    const int frames = client.framesDrawn();
    const double cpu = usage::cpuPercent(client.program(), period);
    report::figure(name + u", frames drawn"_s, (client.framesDrawn() - frames) / double(period.count()), "/s");
    report::atMost(name + u", CPU of one core"_s, cpu, "%", cpuTarget);
}

} // namespace

TEST_F(WaitingFigures, Waiting)
{
    report::heading(u"Waiting at 1280x800, for five seconds each"_s);
    // One screen serves both clients; the block ends the first before the second starts.
    const Screen screen(tabletSize);
    {
        Client client(screen, studio.addresses());
        std::ignore = client.reach(u"tile:1"_s);
        reportWaiting(client, u"the idle grid"_s, 1);

        // Nobody publishes it, so the media server keeps the viewer waiting.
        const QString unpublished = studio.streamUrl().section(u'/', 0, -2) + u"/unpublished"_s;
        // Replaced only after the address was built from the real one, by swapping its last part.
        // The next tap gets the new address.
        studio.world().streamAddress = [unpublished](const service::Channel &, bool) { return unpublished; };
        client.tap(u"tile:1"_s);
        EXPECT_TRUE(client.waitFor(u"the picture's spinner"_s, [&] { return client.find(u"bi"_s).has_value(); }));
        reportWaiting(client, u"the stream view, its stream asked for"_s, 10);
    }
    ServiceAddresses refusing = studio.addresses();
    // Only the chat address changes; the others still lead to the running service.
    refusing.chat = refusingAddress();
    Client client(screen, refusing);
    EXPECT_TRUE(client.shows(u"Подключаюсь к серверу..."_s));
    reportWaiting(client, u"the connection screen, the server refusing"_s, 10);
    // Waits for the attempts to end, so that the last figure holds no reconnecting.
    EXPECT_TRUE(client.shows(u"Не удалось связаться с сервером"_s));
    reportWaiting(client, u"the same, the attempts used up"_s, 1);
}
