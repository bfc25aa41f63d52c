#pragma once

#include "e2e_support/Program.h"

#include <QTemporaryDir>

/// Where a client finds a running service.
struct ServiceAddresses {
    QString chat;
    QString site;
    QString folder;
    /// Where the channels' pictures come from, when not from the site.
    QString pictures = {};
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

    /// Ends the program and starts it again on the same ports and folder, as an operator restarts a server.
    void restart();

private:
    void start(const QStringList &ports);
    void stop();

    QStringList m_options;
    QTemporaryDir m_folder;
    std::unique_ptr<Program> m_program;
    ServiceAddresses m_addresses;
};
