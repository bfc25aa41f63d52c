#include "platform/SystemClock.h"
#include "service/Service.h"
#include "service/program/ConsoleInputs.h"
#include "service/program/Keepers.h"
#include "service/video/MediaServer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <csignal>
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/signalfd.h>

using namespace Qt::StringLiterals;
using namespace service;

namespace {

int fail(const QString &reason)
{
    print({false, reason});
    return EXIT_FAILURE;
}

/// Keeps the signals that end a program from doing so, and gives a descriptor that turns readable when one comes.
int catchEndingSignals()
{
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&ending, signal);
    sigprocmask(SIG_BLOCK, &ending, nullptr);
    return signalfd(-1, &ending, SFD_CLOEXEC);
}

/// Holds the folder for as long as the service runs, so that a second service on it waits until the first has written
/// down its state and given up its ports. Gives one line on what is wrong, or a null string.
QString holdFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    const QByteArray lockPath = QFile::encodeName(QDir(folder).filePath(u"service.lock"_s));
    // Never closed: the system lets go of it when the service ends, however it ends.
    const int lock = QDir().mkpath(folder) ? ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
    if (lock < 0)
        return u"cannot write to the folder %1"_s.arg(folder);
    if (flock(lock, LOCK_EX | LOCK_NB) == 0)
        return {};
    print({false, u"waiting for the other service in %1 to end"_s.arg(folder)});
    return flock(lock, LOCK_EX) == 0 ? QString() : u"cannot lock %1"_s.arg(QString::fromLocal8Bit(lockPath));
}

/// Left to itself the allocator gives every video frame back to the kernel, and faulting the next one in takes longer
/// than painting it.
void keepFreedFrames()
{
    constexpr int moreThanAFrame = 8 << 20;
    mallopt(M_MMAP_THRESHOLD, moreThanAFrame);
    mallopt(M_TRIM_THRESHOLD, 4 * moreThanAFrame);
}

/// The pictures need fonts, and so a GUI application, but no display.
void doWithoutDisplay()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    // Qt looks for a display even so, and remarks on it where XDG_RUNTIME_DIR is not set.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        if (!message.contains(u"XDG_RUNTIME_DIR"))
            print({false, message});
    });
}

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        u"A stand-in on loopback for the servers that Vorlano talks to. Once it is up it prints a line\n"
        "  ready chat=HOST:PORT site=URL media=URL folder=PATH\n"
        "and takes commands on its standard input; \"help\" lists them."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {u"chat-port"_s, u"The chat server's port; 0 takes a free one."_s, u"port"_s, u"19350"_s},
        {u"site-port"_s, u"The port of the three sites; 0 takes a free one."_s, u"port"_s, u"19380"_s},
        {u"folder"_s,
         u"Keep the service's state in this folder, and carry on from what it holds; without it the state goes with "
         "the service."_s,
         u"folder"_s},
        {u"seed"_s, u"Add the rows of this file, written like seed.txt, to the seed."_s, u"file"_s},
        {u"no-video"_s, u"Run without nginx and ffmpeg."_s},
        {u"prepare-video"_s, u"Encode all loops in the background, not each for its first viewer."_s},
        {u"quiet"_s, u"Do not announce the shows that begin."_s},
        {u"tunnel-only"_s, u"Hang up on clients that do not use the tunnel."_s},
        {u"kept-by"_s,
         u"End once this process has ended, and every process that the console's keep and window commands have named "
         "since."_s,
         u"pid"_s},
        {u"send-to"_s, u"Start nothing: run the command on the service that has this folder."_s, u"folder"_s},
    });
    parser.addPositionalArgument(u"command"_s, u"The command for --send-to."_s, u"[command...]"_s);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
}

/// Gives one line on what is wrong, or a null string.
QString readOptions(const QCommandLineParser &parser, Service::Options &options)
{
    if (!parser.positionalArguments().isEmpty())
        return u"unexpected argument \"%1\""_s.arg(parser.positionalArguments().first());

    for (const auto &[name, port] :
         {std::pair{u"chat-port"_s, &options.chatPort}, {u"site-port"_s, &options.sitePort}}) {
        bool isPort = false;
        *port = parser.value(name).toUShort(&isPort);
        if (!isPort)
            return u"--%1 takes a number from 0 to 65535"_s.arg(name);
    }

    if (parser.isSet(u"seed"_s)) {
        QFile file(parser.value(u"seed"_s));
        if (!file.open(QIODevice::ReadOnly))
            return u"cannot read %1"_s.arg(file.fileName());
        options.seedAdditions = QString::fromUtf8(file.readAll());
    }
    options.folder = parser.value(u"folder"_s);
    options.hasVideo = !parser.isSet(u"no-video"_s);
    return {};
}

int serve(const QCommandLineParser &parser)
{
    Service::Options options;
    if (const QString error = readOptions(parser, options); !error.isNull())
        return fail(error);

    // The keeper is watched before the wait for the folder, as one that ended meanwhile would leave its id to anyone.
    Keepers keepers(parser.isSet(u"kept-by"_s), [] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    });
    if (parser.isSet(u"kept-by"_s)) {
        if (const QString error = keepers.keep(parser.value(u"kept-by"_s)); !error.isNull())
            return fail(error);
    }
    if (const QString error = holdFolder(options.folder); !error.isNull())
        return fail(error);

    // Whoever read the line that says the service is ready may have gone since.
    std::signal(SIGPIPE, SIG_IGN);
    QSocketNotifier ending(catchEndingSignals(), QSocketNotifier::Read);
    QObject::connect(&ending, &QSocketNotifier::activated, &QCoreApplication::quit);

    keepFreedFrames();
    SystemClock clock;
    Service service(clock, options);
    service.chat().setTunnelOnly(parser.isSet(u"tunnel-only"_s));
    if (const QString error = service.start(); !error.isNull())
        return fail(error);
    if (!parser.isSet(u"quiet"_s))
        service.announceShows();
    if (service.media() && parser.isSet(u"prepare-video"_s))
        service.media()->prepare(service.world().channels());

    const ConsoleInputs inputs(service, keepers.commands());
    print(Console(service).run(u"status"_s));
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    doWithoutDisplay();
    const QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VORLANO_VERSION));

    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(application);
    if (!parser.isSet(u"send-to"_s))
        return serve(parser);

    const Console::Outcome outcome =
        ConsoleInputs::send(parser.value(u"send-to"_s), parser.positionalArguments().join(u' '));
    print(outcome);
    return outcome.isDone ? EXIT_SUCCESS : EXIT_FAILURE;
}
