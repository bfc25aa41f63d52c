#include "platform/SystemClock.h"
#include "service/Service.h"
#include "service/program/ConsoleInputs.h"
#include "service/video/MediaServer.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <csignal>
#include <malloc.h>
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

    const ConsoleInputs inputs(service);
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
