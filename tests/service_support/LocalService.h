#pragma once

#include "service/Service.h"
#include "service_support/Peer.h"

/// The local service, freshly seeded and running in this process on free ports.
class LocalService : public service::Service
{
public:
    /// 5 March 2024, 09:07 UTC.
    static constexpr service::Time startTime{std::chrono::milliseconds(1'709'629'620'000)};

    explicit LocalService(Clock &clock, const Options &options = {.start = startTime});

    /// The service's own account of that name, to look at or to prepare.
    service::Account &account(const QString &name) { return world().accounts().named(name); }

    /// Connects a client of the Russian edition as that account or, without a name, as a guest.
    Peer &join(const QString &name = {});
    Peer &joinAt(const QString &url, const QString &name = {});
    /// Drops the peer's connection, and the peer with it.
    void drop(Peer &peer);

    /// Runs a line on the console, which must take it.
    void command(const QString &line);

private:
    std::list<Peer> m_peers;
};
