/*
 * Starts the service as it is constructed and owns the peers that tests connect to it, from
 * joining to dropping.
 */
#include "service_support/LocalService.h"

#include "service/Console.h"
#include "support/Testing.h"

LocalService::LocalService(Clock &clock, const Options &options)
    : Service(clock, options)
{
    // A null string means success; anything else becomes an exception, so no test runs on a
    // service that failed to start.
    if (const QString error = start(); !error.isNull())
        throw std::runtime_error(error.toStdString());
}

Peer &LocalService::join(const QString &name)
{
    return joinAt(u"rtmpe://%1/vq/s2_android"_s.arg(chatAddress()), name);
}

Peer &LocalService::joinAt(const QString &url, const QString &name)
{
    // A list never moves its elements, so references given out earlier stay valid.
    return m_peers.emplace_back(world().clock(), url, name.isEmpty() ? QString() : account(name).sessionId);
}

void LocalService::drop(Peer &peer)
{
    // Counted before the peer goes, so that the wait can see the service notice the loss.
    const size_t seats = world().rooms().clients().size();
    m_peers.remove_if([gone = &peer](const Peer &other) { return &other == gone; });
    EXPECT_TRUE(waitUntil([&] { return world().rooms().clients().size() < seats; }));
}

void LocalService::command(const QString &line)
{
    const service::Console::Outcome outcome = service::Console(*this).run(line);
    EXPECT_TRUE(outcome.isDone) << outcome.text.toStdString();
}
