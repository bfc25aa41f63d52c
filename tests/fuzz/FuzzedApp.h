#pragma once

#include "app_support/Records.h"
#include "app_support/ScriptedAccounts.h"
#include "core/PreloaderConfig.h"
#include "core/QX.h"
#include "platform/LocaleIDs.h"
#include "support/ScriptedConnection.h"
#include "support/TestPlatform.h"

#include <QGuiApplication>

/// The whole application on a test platform, made once for a fuzzing run, with the fuzzer as its chat server, its
/// sites and its device's accounts. It starts as a connected guest of the Russian edition.
class FuzzedApp
{
public:
    /// Before anything else of Qt.
    static void prepare(int &argc, char **argv)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
        qputenv("LC_ALL", "C.UTF-8");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        new QGuiApplication(argc, argv);
        // The application warns of what it refuses, and a fuzzer makes it refuse a lot.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
            if (type == QtFatalMsg)
                abort();
        });
    }

    FuzzedApp()
        : config{.langDefaultCode = LocaleIDs::RU,
                 .chatServer = QStringLiteral("chat.test"),
                 .dorveskSiteUrl = QStringLiteral("http://account.test/"),
                 .channelSiteUrl = QStringLiteral("http://channels.test/"),
                 .logCollectorUrl = QStringLiteral("http://logs.test/")}
    {
        auto deviceAccounts = std::make_unique<ScriptedAccounts>();
        accounts = deviceAccounts.get();
        const auto connect = [this] {
            auto connection = std::make_unique<ScriptedConnection>();
            server = connection.get();
            return connection;
        };
        app = std::make_unique<QX>(platform, config, connect, std::move(deviceAccounts));
        app->start();
        server->accept();
        server->sendList(QStringLiteral("init"), records::Init().arguments());
    }

    /// Forgets what was asked and answered, so that a long run does not grow.
    void forget()
    {
        platform.http().requests.clear();
        server->calls.clear();
        accounts->requests.clear();
    }

    TestPlatform platform;
    PreloaderConfig config;
    ScriptedConnection *server = nullptr;
    ScriptedAccounts *accounts = nullptr;
    std::unique_ptr<QX> app;
};
