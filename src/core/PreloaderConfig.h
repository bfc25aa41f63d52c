#pragma once

#include <QString>

#include <optional>

/// What a run is started with: the edition's language and the addresses of the service. The build gives the defaults
/// and the command line may replace them.
struct PreloaderConfig {
    /// The build's values for the edition of that language.
    static PreloaderConfig ofBuild(const QString &language);

    /// A web address with a host and neither query nor fragment, made to end with a slash; none for anything else.
    static std::optional<QString> baseAddress(const QString &text);

    /// The chat server followed by the edition's application; none for a language that has no edition.
    QString chatAddress() const;
    /// The same, with each base address that lacks its final slash given one.
    PreloaderConfig withBaseAddresses() const;

    QString langDefaultCode;
    /// Both editions use the chat server's test application.
    bool localTest = false;
    /// HOST or HOST:PORT.
    QString chatServer;

    // Base addresses. Each ends with a slash, so a path is appended without one.
    QString dorveskSiteUrl;
    QString channelSiteUrl;
    QString logCollectorUrl;

    /// The service's page at the host social network.
    QString hostPageUrl;

    /// The program that knows the device's accounts, if any.
    QString accountsHelper;
    /// Sent to the chat server in place of the platform mode, unless empty.
    QString mode;
};
