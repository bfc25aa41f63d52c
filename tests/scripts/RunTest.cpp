#include "e2e_support/ProbedWindow.h"
#include "support/Testing.h"

#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>

using testing::HasSubstr;

namespace {

/// Says what it was started with, as the client would learn it, and waits to be ended.
constexpr auto clientScript = R"(#!/usr/bin/env bash
helper=${*: -1}
email=$("$helper" getAccountsByType com.google)
token=$("$helper" getAuthToken com.google "$email" scope)
echo "client|${0##*/}|$email|${#token}|$2|$XDG_DATA_HOME|$VORLANO_SERVICE_FOLDER|$$"
exec sleep 600
)";

/// The real service, without the probe that is meant for the client. Encoding every loop ahead would take minutes under
/// the sanitizers.
constexpr auto serviceScript = R"(#!/usr/bin/env bash
unset QT_QPA_GENERIC_PLUGINS
exec ')" VORLANO_BIN_DIR R"(/vorlano-service' "${@/#--prepare-video/--quiet}"
)";

struct Window {
    QString edition;
    QString email;
    int tokenLength = 0;
    QString chatServer;
    QString store;
    QString serviceFolder;
    QString pid;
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
        for (const char *script : {"scripts/run", "scripts/announce"})
            QFile::copy(source.filePath(script), checkout.filePath(script));
        QFile::link(source.filePath("tools"), checkout.filePath("tools"));

        QFile common(source.filePath("scripts/common.sh"));
        EXPECT_TRUE(common.open(QIODevice::ReadOnly));
        write("scripts/common.sh", common.readAll() + "install_packages() { :; }\nbuild() { :; }\n");
        write("build/release/bin/vorlano-service", serviceScript);
        write("build/release/bin/vorlano", clientScript);
        write("build/release/bin/vorlano-ua", clientScript);
    }

    void write(const QString &path, const QByteArray &content)
    {
        QFile file(checkout.filePath(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) > 0);
        file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }

    Program run(const QStringList &options, const QStringList &environment = {})
    {
        return {checkout.filePath("scripts/run"), options, freePorts + environment};
    }

    Program announce(const QStringList &command) { return {checkout.filePath("scripts/announce"), command}; }

    static Window windowOf(Program &script)
    {
        for (QString line = script.readLine(); script.isRunning(); line = script.readLine()) {
            if (const QStringList said = line.split('|'); said.size() == 8)
                return {said[1], said[2], said[3].toInt(), said[4], said[5], said[6], said[7]};
        }
        ADD_FAILURE() << script.errors().toStdString();
        return {};
    }

    const QStringList freePorts{"VORLANO_CHAT_PORT=0", "VORLANO_SITE_PORT=0"};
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
    EXPECT_EQ(announce({"who"}).readLine(), "nobody");
    EXPECT_EQ(announce({"all", "updateMoney", "-5"}).finish(), 1);

    first.stop();
    EXPECT_FALSE(QFile::exists("/proc/" + member.pid));
    EXPECT_TRUE(QFile::exists(member.serviceFolder + "/state.json"));
    EXPECT_EQ(announce({"who"}).finish(), 1);
}

TEST_F(RunTest, TheServiceStaysUntilTheLastWindowHasClosedWhicheverOpenedFirst)
{
    const auto close = [](const Window &window) { ASSERT_EQ(::kill(window.pid.toInt(), SIGTERM), 0); };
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
    EXPECT_EQ(first.finish(), 143);
    EXPECT_FALSE(serviceAnswers());
}

TEST_F(RunTest, CtrlCClosesTheWindowAndASecondStopsTheServiceAtOnce)
{
    Program first = run({});
    const Window member = windowOf(first);
    Program second = run({"--guest"});
    const Window guest = windowOf(second);

    ASSERT_EQ(::kill(static_cast<pid_t>(first.pid()), SIGINT), 0);
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists("/proc/" + member.pid); }));
    EXPECT_TRUE(waitUntil([&] { return first.errors().contains("Ctrl-C stops it now"); }));
    EXPECT_EQ(announce({"who"}).finish(), 0);

    ASSERT_EQ(::kill(static_cast<pid_t>(first.pid()), SIGINT), 0);
    EXPECT_EQ(first.finish(), 130);
    EXPECT_EQ(announce({"who"}).finish(), 1);
    EXPECT_TRUE(QFile::exists("/proc/" + guest.pid));
}

TEST_F(RunTest, TheRealClientOpensSignedInAndItsExitButtonEndsEverything)
{
    const QString client = checkout.filePath("build/release/bin/vorlano");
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
    EXPECT_EQ(window.program().finish(), 0) << window.program().errors().toStdString();
    EXPECT_EQ(announce({"who"}).finish(), 1);
}

TEST_F(RunTest, WhatKeepsItFromRunningGetsOneClearLine)
{
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost));
    const QString busyPort = QString::number(squatter.serverPort());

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
        EXPECT_EQ(script.errors().count('\n'), 1) << script.errors().toStdString();
    }
}

TEST(ServiceProgramTest, TakesFurtherSeedRowsAndCommandsOnItsStandardInput)
{
    QTemporaryDir folder;
    QFile seed(folder.filePath("seed.txt"));
    ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
    seed.write("[announcements]\ncallback | arguments\nlastOfAll | 1\n");
    seed.close();

    Program service(VORLANO_BIN_DIR "/vorlano-service",
                    {"--chat-port", "0", "--site-port", "0", "--no-video", "--seed", seed.fileName()});
    ASSERT_TRUE(service.readLine().startsWith("ready chat=127.0.0.1:"));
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
    ASSERT_EQ(::kill(static_cast<pid_t>(killed.pid()), SIGKILL), 0);
    ASSERT_TRUE(waitUntil([&] { return !killed.isRunning(); }));

    Program next(program, options);
    ASSERT_TRUE(next.readLine().startsWith("ready ")) << next.errors().toStdString();
    Program sender(program, {"--send-to", folder.path(), "who"});
    EXPECT_EQ(sender.finish(), 0) << sender.errors().toStdString();
    EXPECT_EQ(sender.readLine(), "nobody");
    EXPECT_EQ(tokens(), before);
}

} // namespace
