#pragma once

#include "e2e_support/Program.h"

/// Where a client finds a running service.
struct ServiceAddresses {
    QString chat;
    QString site;
    QString folder;
};

/// The program vorlano-service on free ports, ready when this is made. A sanitizer's report, or a call
/// that it has no answer to, fails the test.
class LocalService
{
public:
    /// The options are the program's, such as "--no-video" or "--tunnel-only".
    explicit LocalService(const QStringList &options = {});
    ~LocalService();

    const ServiceAddresses &addresses() const { return m_addresses; }

    /// Runs a command of its console, such as "stop-video" or "member banClient", and gives the answer. One that is
    /// refused fails the test.
    QString command(const QString &line) const;

private:
    Program m_program;
    ServiceAddresses m_addresses;
};
