/*
 * Runs copies of the scripts run and announce in a temporary checkout against the real service,
 * and checks which processes stay and which end when windows close, keys are typed or a run is
 * killed. A scripted client prints one line about how it was started; windowOf() parses it into a
 * Window, whose pid the tests then signal or watch, so a test has to read that line before it can
 * act on a window. A wrapper around the service notes the id of each service, which services()
 * reads back to show whether runs shared one. The tests of ServiceProgramTest start the service
 * program directly, without the scripts.
 */
#include "e2e_support/ProbedWindow.h"
#include "scripts/Terminal.h"
#include "scripts/WatchedProcess.h"
#include "support/Testing.h"

#include <QDir>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>

using testing::HasSubstr;

namespace {

/// Says what it was started with, as the client would learn it, and waits to be ended. Asked to, it first leaves a
/// program running apart from it, as a link opened in the browser does.
constexpr auto clientScript = R"(#!/usr/bin/env bash
helper=${*: -1}
email=$("$helper" getAccountsByType com.google)
token=$("$helper" getAuthToken com.google "$email" scope)
left=
if [[ -n ${LEAVE_A_PROGRAM:-} ]]; then
    setsid sleep 600 </dev/null >/dev/null 2>&1 &
    left=$!
fi
echo "client|${0##*/}|$email|${#token}|$2|$XDG_DATA_HOME|$VORLANO_SERVICE_FOLDER|$$|$left"
exec sleep 600
)";

/// The real service, without the probe that is meant for the client; it notes the id of each service. Encoding every
/// loop ahead would take minutes under the sanitizers.
constexpr auto serviceScript = R"(#!/usr/bin/env bash
[[ $1 == --send-to ]] || echo $$ >>"${0%/*}/services"
unset QT_QPA_GENERIC_PLUGINS
exec ')" VORLANO_BIN_DIR R"(/vorlano-service' "${@/#--prepare-video/--quiet}"
)";

// By default a terminal turns these bytes into SIGINT, SIGQUIT and SIGTSTP for its foreground
// process group. Through a pipe they would be plain data, so the tests that type them need a
// Terminal and not a Program.
constexpr char ctrlC[] = "\x03";
constexpr char ctrlBackslash[] = "\x1c";
constexpr char ctrlZ[] = "\x1a";
// Set for the inner run by rerunInsidePrivateNetwork(). Its presence alone counts, and it keeps
// the inner run from starting yet another one.
constexpr char privateNetworkVariable[] = "VORLANO_PRIVATE_NETWORK";

// Takes what follows the last parenthesis, as a command's name may hold one itself: "17 (a) b) T
// 1" leaves "T 1". False as well when the process is gone, since its file can no longer be opened.
bool isStopped(const QString &pid)
{
    QFile stat("/proc/" + pid + "/stat");
    // The state follows the command's name, in parentheses.
    return stat.open(QIODevice::ReadOnly)
           && QString::fromUtf8(stat.readAll()).section(')', -1).trimmed().startsWith('T');
}

bool isInsidePrivateNetwork()
{
    return qEnvironmentVariableIsSet(privateNetworkVariable);
}

/// Runs the test again in a network namespace of its own, where the service's usual ports are free whatever else runs.
void rerunInsidePrivateNetwork()
{
    // Tries a namespace with a command that does nothing. The skip returns from this function
    // only, so the caller has to return right after it.
    if (Program("unshare", {"-rn", "true"}).finish() != 0)
        GTEST_SKIP() << "This machine allows no network namespaces";
    // The names of the running test make the filter, so that the inner run executes this test
    // alone.
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    // A new network namespace has its loopback down, so it is brought up before the test binary
    // starts. sh hands the first argument after its script over as $0 and the next as $1: the
    // binary and the filter. Joining standard error to the output lets the loop below collect
    // both.
    Program rerun("unshare",
                  {"-rn", "sh", "-c", R"(export PATH=$PATH:/usr/sbin:/sbin; ip link set lo up && exec "$0" "$1" 2>&1)",
                   QCoreApplication::applicationFilePath(),
                   u"--gtest_filter=%1.%2"_s.arg(test->test_suite_name(), test->name())},
                  {QString::fromLatin1(privateNetworkVariable) + "=1"});
    QString printed;
    for (QString line = rerun.readLine(); !line.isNull(); line = rerun.readLine())
        printed += line + '\n';
    EXPECT_EQ(rerun.finish(), 0);
    // The exit code is not enough: gtest also ends with 0 when the filter matches nothing or the
    // test skips itself. Only a test that ran and passed gives the count of 1.
    EXPECT_THAT(printed.toStdString(), HasSubstr("[  PASSED  ] 1 test."));
}

// Filled by position in windowOf(), so the order of these members has to follow the fields that
// clientScript prints after "client".
struct Window {
    QString edition;
    QString email;
    int tokenLength = 0;
    // The second argument that the client was started with. Equal values in two windows show that
    // their runs share a service.
    QString chatServer;
    QString store;
    QString serviceFolder;
    // Stays valid after the script's last line, because exec turns the shell into sleep under the
    // same id. A signal to it therefore ends the whole window and leaves no child behind.
    QString pid;
    /// What it left running, if it was asked to.
    QString left;
};

/// The real scripts and the real service, in a checkout where nothing needs installing or building.
class RunTest : public testing::Test
{
protected:
    RunTest()
    {
        const QDir source(VORLANO_SOURCE_DIR);
        QDir(checkout.path()).mkpath("scripts");
        QDir(checkout.path()).mkpath("build/release/bin");
        // QFile::copy takes the permissions along, so the copies can be executed like the
        // originals.
        for (const char *script : {"scripts/run", "scripts/announce"})
            QFile::copy(source.filePath(script), checkout.filePath(script));
        QFile::link(source.filePath("tools"), checkout.filePath("tools"));

        QFile common(source.filePath("scripts/common.sh"));
        EXPECT_TRUE(common.open(QIODevice::ReadOnly));
        // In a shell the later definition of a function replaces the earlier one. Appended at the
        // end, these two empty functions win over those of the same name in the real file, while
        // the rest of it stays in force.
        write("scripts/common.sh", common.readAll() + "install_packages() { :; }\nbuild() { :; }\n");
        write("build/release/bin/vorlano-service", serviceScript);
        // Both editions get the same script, which tells them apart by the name it was started
        // under.
        write("build/release/bin/vorlano", clientScript);
        write("build/release/bin/vorlano-ua", clientScript);
    }

    // Empty content counts as a failure too, since write() has to return more than 0. The file
    // ends up readable and executable but not writable for its owner; replacing it later means
    // removing it first.
    void write(const QString &path, const QByteArray &content)
    {
        QFile file(checkout.filePath(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) > 0);
        file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }

    Program run(const QStringList &options, const QStringList &environment = {})
    {
        // The test's own entries come after the free ports, so that they can set a port again or,
        // as a bare name, take its variable away.
        return {checkout.filePath("scripts/run"), options, freePorts + environment};
    }

    /// A run in a terminal window of its own.
    Terminal runInTerminal(const QStringList &options)
    {
        return {checkout.filePath("scripts/run"), options, freePorts};
    }

    Program announce(const QStringList &command) { return {checkout.filePath("scripts/announce"), command}; }

    // Starts a process of its own for each question and waits for it, so the answer holds for the
    // moment of the call only.
    bool serviceAnswers() { return announce({"who"}).finish() == 0; }

    /// The ids of the services that have started, the first first.
    QStringList services() const
    {
        // Without the file no service has started yet, which gives an empty list. The wrapper
        // appends its id before exec, so the id is the service's own and the order is that of
        // starting; calls with --send-to are left out.
        QFile file(checkout.filePath("build/release/bin/services"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                              : QStringList();
    }

    // Skips whatever else the script prints until a line has nine fields. The last field is mostly
    // empty, but split() keeps empty parts, so "...|4711|" still counts as nine.
    template <typename Script>
    static Window windowOf(Script &script)
    {
        for (QString line = script.readLine(); script.isRunning(); line = script.readLine()) {
            if (const QStringList said = line.split('|'); said.size() == 9)
                return {said[1], said[2], said[3].toInt(), said[4], said[5], said[6], said[7], said[8]};
        }
        // Only the branch for the given type is compiled: a Terminal has one screen for both
        // outputs, a Program keeps its errors apart.
        if constexpr (std::is_same_v<Script, Terminal>)
            ADD_FAILURE() << script.screen().toStdString();
        else
            ADD_FAILURE() << script.errors().toStdString();
        return {};
    }

    /// As its close button would.
    static void close(const Window &window)
    {
        // A Window that was never read has an empty pid, which converts to 0, and kill(0, SIGTERM)
        // would signal the test's own process group.
        ASSERT_GT(window.pid.toInt(), 0);
        ASSERT_EQ(::kill(window.pid.toInt(), SIGTERM), 0);
    }

    /// Rounds of two runs started together, each of which closes its window once both are open.
    void startTwoAtOnce(const QStringList &environment)
    {
        // Which run comes first is a matter of timing, so a single round would prove little.
        constexpr int rounds = 10;
        for (int round = 1; round <= rounds; ++round) {
            Program one = run({}, environment);
            Program other = run({}, environment);
            const Window first = windowOf(one);
            const Window second = windowOf(other);
            EXPECT_EQ(first.chatServer, second.chatServer);
            EXPECT_NE(first.store, second.store);
            // Grows by exactly one a round: after round 3 there have been three services. One more
            // would mean that the two runs each started their own, one fewer that the last round's
            // service was joined again.
            ASSERT_EQ(services().size(), round) << "in round " << round;

            close(first);
            close(second);
            // 128 + 15, the shell's way to report SIGTERM: the run passes on how its window ended.
            // Waiting for both also keeps the rounds from overlapping.
            EXPECT_EQ(one.finish(), 143);
            EXPECT_EQ(other.finish(), 143);
        }
        // The list can't be empty here, because the assertion in the loop returns when the count
        // is off.
        EXPECT_TRUE(WatchedProcess(services().last()).ends());
    }

    // Port 0 lets the system pick a free one, so these tests don't depend on what else runs on the
    // machine.
    const QStringList freePorts{"VORLANO_CHAT_PORT=0", "VORLANO_SITE_PORT=0"};
    // Removes the folder when the fixture goes, which is after the programs that a test body holds
    // as local variables.
    QTemporaryDir checkout;
};

TEST_F(RunTest, LaterRunsJoinTheFirstWhichStopsAllThatItStarted)
{
    Program first = run({});
    const Window member = windowOf(first);
    EXPECT_EQ(member.edition, "vorlano");
    EXPECT_EQ(member.email, "member@vorlano.test");
    EXPECT_EQ(member.tokenLength, 32);

    Program second = run({"--ua"});
    const Window other = windowOf(second);
    EXPECT_EQ(other.edition, "vorlano-ua");
    EXPECT_EQ(other.email, "vip@vorlano.test");
    EXPECT_EQ(other.chatServer, member.chatServer);
    EXPECT_NE(other.store, member.store);

    Program sheriff = run({"--as", "sheriff"});
    EXPECT_EQ(windowOf(sheriff).email, "sheriff@vorlano.test");
    Program guest = run({"--guest"});
    EXPECT_EQ(windowOf(guest).email, "");

    second.stop();
    EXPECT_FALSE(QFile::exists("/proc/" + other.pid));
    // The scripted clients never connect to the chat server, so the service knows of nobody
    // although windows are still open.
    EXPECT_EQ(announce({"who"}).readLine(), "nobody");
    EXPECT_EQ(announce({"all", "updateMoney", "-5"}).finish(), 1);

    // Stopping the first run itself, unlike closing its window, takes the service down even though
    // the sheriff's and the guest's windows are still open.
    first.stop();
    EXPECT_FALSE(QFile::exists("/proc/" + member.pid));
    EXPECT_TRUE(QFile::exists(member.serviceFolder + "/state.json"));
    EXPECT_EQ(announce({"who"}).finish(), 1);
}

TEST_F(RunTest, TheServiceStaysUntilTheLastWindowHasClosedWhicheverOpenedFirst)
{
    const auto serviceAnswers = [this] { return announce({"who"}).finish() == 0; };

    Program first = run({});
    const Window member = windowOf(first);
    Program second = run({});
    const Window vip = windowOf(second);
    close(member);
    EXPECT_TRUE(waitUntil([&] { return first.errors().contains("stays until the other windows have closed"); }));
    EXPECT_TRUE(first.isRunning());
    EXPECT_TRUE(serviceAnswers());

    // A window opened meanwhile joins the same service and keeps it too; it takes the first window's free place.
    Program third = run({});
    const Window joined = windowOf(third);
    EXPECT_EQ(joined.chatServer, member.chatServer);
    EXPECT_EQ(joined.email, "member@vorlano.test");
    close(vip);
    EXPECT_EQ(second.finish(), 143);
    EXPECT_TRUE(serviceAnswers());
    EXPECT_TRUE(first.isRunning());

    close(joined);
    EXPECT_EQ(third.finish(), 143);
    // The first run ends last, yet still with the code of its own window, which closed long
    // before.
    EXPECT_EQ(first.finish(), 143);
    EXPECT_FALSE(serviceAnswers());
}

TEST_F(RunTest, CtrlCInATerminalClosesItsWindowAndASecondInTheFirstRunStopsTheService)
{
    Terminal first = runInTerminal({});
    const Window member = windowOf(first);
    Program second = run({"--ua"});
    const Window vip = windowOf(second);
    // Taken while the service runs, so that the later check concerns this very process. With no
    // service noted, value(0) is empty and would count as ended.
    const WatchedProcess service(services().value(0));

    first.type(ctrlC);
    EXPECT_TRUE(WatchedProcess(member.pid).ends());
    EXPECT_TRUE(waitUntil([&] { return first.screen().contains("Ctrl-C stops it now"); }));
    EXPECT_TRUE(serviceAnswers());

    first.type(ctrlC);
    // 128 + 2, for SIGINT.
    EXPECT_EQ(first.finish(), 130);
    EXPECT_TRUE(service.ends());
    EXPECT_FALSE(WatchedProcess(vip.pid).hasEnded());
}

TEST_F(RunTest, ClosingTheFirstRunsTerminalClosesItsWindowAndLeavesTheServiceToTheOthers)
{
    Terminal first = runInTerminal({});
    const Window member = windowOf(first);
    Program second = run({"--ua"});
    const Window vip = windowOf(second);
    const WatchedProcess service(services().value(0));

    first.close();
    EXPECT_TRUE(WatchedProcess(member.pid).ends());
    // 128 + 1, for SIGHUP. The process that leads the terminal reports a script killed by the
    // signal and one that exits with 129 alike, so either passes.
    EXPECT_EQ(first.finish(), 129);
    EXPECT_TRUE(serviceAnswers());
    EXPECT_FALSE(WatchedProcess(vip.pid).hasEnded());

    close(vip);
    EXPECT_EQ(second.finish(), 143);
    EXPECT_TRUE(service.ends());
}

TEST_F(RunTest, NeitherCtrlBackslashNorCtrlZInTheFirstRunsTerminalReachesTheService)
{
    Terminal first = runInTerminal({});
    const Window member = windowOf(first);
    const WatchedProcess service(services().value(0));

    // The terminal acts on its keys in order: once the window has stopped, the first key has done all it does.
    first.type(ctrlBackslash);
    first.type(ctrlZ);
    ASSERT_TRUE(waitUntil([&] { return isStopped(member.pid); }));
    EXPECT_TRUE(serviceAnswers());

    // The negative id addresses the whole group that Ctrl-Z has stopped, not just the window. A
    // stopped process would not act on the next Ctrl-C before it is continued.
    ASSERT_EQ(::kill(-getpgid(member.pid.toInt()), SIGCONT), 0);
    first.type(ctrlC);
    // One Ctrl-C is enough here, as no other window needs the service.
    EXPECT_EQ(first.finish(), 130);
    EXPECT_TRUE(service.ends());
}

TEST_F(RunTest, AProgramThatAWindowLeftRunningKeepsNeitherTheServiceNorARun)
{
    Program first = run({});
    const Window member = windowOf(first);
    Program second = run({}, {"LEAVE_A_PROGRAM=1"});
    const Window vip = windowOf(second);
    const WatchedProcess left(vip.left);
    // Ends the leftover program even when an assertion returns early; otherwise it would sleep on
    // for up to ten minutes. Declared after the handle, it runs before that is closed.
    const auto endLeft = qScopeGuard([&] { left.terminate(); });
    const WatchedProcess service(services().value(0));

    close(vip);
    EXPECT_EQ(second.finish(), 143);
    close(member);
    EXPECT_EQ(first.finish(), 143);
    EXPECT_TRUE(service.ends());
    EXPECT_FALSE(left.hasEnded());
}

TEST_F(RunTest, TwoRunsStartedAtOnceOpenBothWindowsOnOneService)
{
    startTwoAtOnce({});
}

TEST_F(RunTest, TwoRunsStartedAtOnceOnTheUsualPortsOpenBothWindowsOnOneService)
{
    // The outer run ends here and only judges the inner one, which finds the variable set and goes
    // on to the rounds below.
    if (!isInsidePrivateNetwork())
        return rerunInsidePrivateNetwork();
    // Bare names take the entries of freePorts out again, so the script falls back to its usual
    // ports.
    startTwoAtOnce({"VORLANO_CHAT_PORT", "VORLANO_SITE_PORT"});
}

TEST_F(RunTest, AWindowWhoseRunWasKilledKeepsTheServiceUntilItCloses)
{
    Program first = run({});
    const Window member = windowOf(first);
    Program second = run({});
    const Window vip = windowOf(second);
    const WatchedProcess service(services().value(0));
    // SIGKILL can't be caught, so the run gets no chance to close its window or to tell anyone
    // that it ends.
    ASSERT_EQ(::kill(static_cast<pid_t>(first.pid()), SIGKILL), 0);
    EXPECT_EQ(first.finish(), -1);
    close(vip);
    EXPECT_EQ(second.finish(), 143);

    // The window of the killed run keeps both the service and its place.
    Program third = run({});
    const Window joined = windowOf(third);
    EXPECT_EQ(joined.email, "vip@vorlano.test");
    EXPECT_EQ(services().size(), 1);
    close(member);
    EXPECT_TRUE(serviceAnswers());

    close(joined);
    EXPECT_EQ(third.finish(), 143);
    EXPECT_TRUE(service.ends());
}

TEST_F(RunTest, TheRealClientOpensSignedInAndItsExitButtonEndsEverything)
{
    const QString client = checkout.filePath("build/release/bin/vorlano");
    // QFile::link doesn't replace an existing file, so the scripted client has to go first.
    ASSERT_TRUE(QFile::remove(client) && QFile::link(VORLANO_BIN_DIR "/vorlano", client));
    const Screen screen({480, 854});
    // Mesa and D-Bus leave a little behind, which would become the script's exit code.
    ProbedWindow window(screen, checkout.filePath("scripts/run"), {},
                        freePorts + QStringList{"LSAN_OPTIONS=exitcode=0"});

    ASSERT_TRUE(window.shows("Андрей"));
    window.tap("Терра");
    ASSERT_TRUE(window.shows("Марина"));
    EXPECT_EQ(announce({"member", "addMessage"}).finish(), 0);
    EXPECT_TRUE(window.shows("ОльгаVIP Привет!"));

    window.tap("exitButton");
    // The client leaves by itself here, hence 0 and not the 143 of a window ended by a signal.
    EXPECT_EQ(window.program().finish(), 0) << window.program().errors().toStdString();
    EXPECT_EQ(announce({"who"}).finish(), 1);
}

TEST_F(RunTest, WhatKeepsItFromRunningGetsOneClearLine)
{
    // Holds a port for the whole test, so that the script meets one that is really in use.
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost));
    const QString busyPort = QString::number(squatter.serverPort());

    // The bare names in the first case remove the variables that point to a display. In the two
    // port cases the other port stays 0, so only the named one can be the cause.
    const struct {
        QStringList options;
        QStringList environment;
        QString complaint;
    } cases[] = {
        {{}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, "no display"},
        {{}, {"VORLANO_CHAT_PORT=" + busyPort}, "port " + busyPort + " is in use"},
        {{}, {"VORLANO_SITE_PORT=" + busyPort}, "port " + busyPort + " is in use"},
        {{"--as", "stranger"}, {}, "no account \"stranger\""},
        {{"--as"}, {}, "needs the name"},
        {{"--fast"}, {}, "unknown option"},
    };
    for (const auto &each : cases) {
        Program script = run(each.options, each.environment);
        EXPECT_EQ(script.finish(), 1);
        EXPECT_THAT(script.errors().toStdString(), HasSubstr(each.complaint.toStdString()));
        // Counts line ends, so a second message or a stray shell error next to the complaint fails
        // the case.
        EXPECT_EQ(script.errors().count('\n'), 1) << script.errors().toStdString();
    }
}

TEST(ServiceProgramTest, TakesFurtherSeedRowsAndCommandsOnItsStandardInput)
{
    QTemporaryDir folder;
    QFile seed(folder.filePath("seed.txt"));
    ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
    seed.write("[announcements]\ncallback | arguments\nlastOfAll | 1\n");
    // Writes out what QFile still buffers, before the service reads the file.
    seed.close();

    Program service(VORLANO_BIN_DIR "/vorlano-service",
                    {"--chat-port", "0", "--site-port", "0", "--no-video", "--seed", seed.fileName()});
    ASSERT_TRUE(service.readLine().startsWith("ready chat=127.0.0.1:"));
    // The help has no end mark of its own, so a second "who" follows it: its answer "nobody" tells
    // the loop below where to stop.
    service.writeLine("who\nhelp\nwho");
    EXPECT_EQ(service.readLine(), "nobody");
    QString lastOfHelp;
    for (QString line = service.readLine(); line != "nobody" && service.isRunning(); line = service.readLine())
        lastOfHelp = line;
    EXPECT_EQ(lastOfHelp.trimmed(), "lastOfAll 1");
}

TEST(ServiceProgramTest, ComesBackFromBeingKilledWithItsTokensAndItsConsole)
{
    QTemporaryDir folder;
    const QString program = VORLANO_BIN_DIR "/vorlano-service";
    const QStringList options{"--chat-port=0", "--site-port=0", "--no-video", "--folder=" + folder.path()};
    const auto tokens = [&] {
        QFile file(folder.filePath("accounts"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    Program killed(program, options);
    ASSERT_TRUE(killed.readLine().startsWith("ready "));
    const QByteArray before = tokens();
    // Leaves the service no chance to save anything on its way out: what the next one finds was
    // written while this one ran.
    ASSERT_EQ(::kill(static_cast<pid_t>(killed.pid()), SIGKILL), 0);
    // A service that starts while another still holds the folder waits for it, so the end has to
    // come first.
    ASSERT_TRUE(waitUntil([&] { return !killed.isRunning(); }));

    Program next(program, options);
    ASSERT_TRUE(next.readLine().startsWith("ready ")) << next.errors().toStdString();
    Program sender(program, {"--send-to", folder.path(), "who"});
    EXPECT_EQ(sender.finish(), 0) << sender.errors().toStdString();
    EXPECT_EQ(sender.readLine(), "nobody");
    EXPECT_EQ(tokens(), before);
}

TEST(ServiceProgramTest, ASecondServiceInAFolderStartsOnceTheFirstHasEnded)
{
    QTemporaryDir folder;
    const QString program = VORLANO_BIN_DIR "/vorlano-service";
    const QStringList options{"--chat-port=0", "--site-port=0", "--no-video", "--folder=" + folder.path()};
    Program first(program, options);
    ASSERT_TRUE(first.readLine().startsWith("ready "));

    Program second(program, options);
    // Makes sure that the second has met the first before that one stops. Otherwise it could start
    // late, find the folder free and prove nothing.
    ASSERT_TRUE(waitUntil([&] { return second.errors().contains("waiting for the other service"); }));
    first.stop();
    EXPECT_TRUE(second.readLine().startsWith("ready ")) << second.errors().toStdString();
}

} // namespace
