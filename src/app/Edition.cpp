#include "app/Edition.h"

#include "core/CommandLine.h"
#include "core/QX.h"
#include "core/window/MainWindow.h"
#include "media/FFmpeg.h"
#include "platform/AccountsHelper.h"
#include "platform/Clock.h"
#include "platform/LocaleIDs.h"
#include "platform/Platform.h"
#include "rtmp/SocketConnection.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr int usageErrorStatus = 2;
/// The grid is up by then, and the user has not chosen a channel yet.
constexpr std::chrono::seconds decoderLoadDelay{1};
/// Mesa's software renderer, which draws where there is no graphics processor, otherwise wakes a worker for each core
/// for every frame. Past two, on this window's frames, the workers cost more in waking each other than they draw.
constexpr char softwareRendererWorkers[] = "2";

/// Needs no display, so that --help and a mistyped option are answered on any terminal.
CommandLine readCommandLine(int argc, char *argv[], const QString &language)
{
    const QCoreApplication application(argc, argv);
    return CommandLine::parse(QCoreApplication::arguments(), PreloaderConfig::ofBuild(language));
}

/// The program's own name. It also names the folder of what the edition stores, so that the two editions, which
/// count their starts and choose their quality apart, never share one.
QString applicationNameOf(const QString &language)
{
    return language == LocaleIDs::UA ? u"vorlano-ua"_s : u"vorlano"_s;
}

int run(int argc, char *argv[], const PreloaderConfig &config)
{
    if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", softwareRendererWorkers);
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(applicationNameOf(config.langDefaultCode));

    Platform platform;
    const auto makeConnection = [&platform] { return std::make_unique<rtmp::SocketConnection>(platform.clock()); };
    QX app(platform, config, makeConnection, std::make_unique<AccountsHelper>(config.accountsHelper));
    app.start();

    const MainWindow mainWindow;
    const TimerHandle decoderLoad = platform.clock().after(decoderLoadDelay, &media::FFmpeg::preload);
    return mainWindow.window() ? QGuiApplication::exec() : EXIT_FAILURE;
}

} // namespace

int runEdition(int argc, char *argv[], const QString &language)
{
    const CommandLine commandLine = readCommandLine(argc, argv, language);
    switch (commandLine.action) {
    case CommandLine::Action::Print:
        std::puts(qUtf8Printable(commandLine.text));
        return EXIT_SUCCESS;
    case CommandLine::Action::Fail:
        std::fprintf(stderr, "vorlano: %s\n", qUtf8Printable(commandLine.text));
        return usageErrorStatus;
    case CommandLine::Action::Run:
        break;
    }
    return run(argc, argv, commandLine.config);
}
