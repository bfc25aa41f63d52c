// A user closes the window while what they sent waits for replies that a dead path keeps away. The program ends at
// once. And the service, once the path is back, holds none of it: what left the client never reached the service,
// and the path comes back only after the system has given up what it kept of the closed client's sockets, which
// would otherwise still carry those bytes to the service.

#include "e2e/Journey.h"

#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

constexpr char insideVariable[] = "VORLANO_PRIVATE_NETWORK";
/// As a user sees it: a closed window is gone. A client that waits at its end for the dead path stays 15 s after the
/// close, until the tunnel's farewell runs out of time, or until the system gives a socket's unanswered bytes up, 40 s
/// after the first of them left, or for good. A sanitized client that ends at once takes 0.1 s here, 0.3 s beside a
/// busy loop on every core, and a few times that on a machine several times slower and busy.
constexpr auto closeLimit = 8s;
/// The system retries a closed socket's last bytes for some minutes, and the private network's once, in a second or
/// two, where the system lets it be told so.
constexpr auto socketsGivenUpLimit = 4min;
constexpr auto wholeRunLimit = 9min;

bool isInsidePrivateNetwork()
{
    return qEnvironmentVariableIsSet(insideVariable);
}

/// Runs the test again in a network namespace of its own, with nothing but `lo`, where it may take the path down:
/// the service, the clients and their screens are all in there.
void rerunInsidePrivateNetwork()
{
    if (Program(u"unshare"_s, {u"-rn"_s, u"true"_s}).finish() != 0)
        GTEST_SKIP() << "This machine allows no network namespaces";
    QTemporaryFile output;
    ASSERT_TRUE(output.open());
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    // The namespace's system retries a closed socket's last bytes once, where it lets the test say so.
    const QString script = u"ip link set lo up || exit 1; (echo 1 >/proc/sys/net/ipv4/tcp_orphan_retries) 2>/dev/null; "
                           "exec \"$0\" \"$1\" >\"$2\" 2>&1"_s;
    Program rerun(u"unshare"_s,
                  {u"-rn"_s, u"sh"_s, u"-c"_s, script, QCoreApplication::applicationFilePath(),
                   u"--gtest_filter=%1.%2"_s.arg(test->test_suite_name(), test->name()), output.fileName()},
                  {QString::fromLatin1(insideVariable) + u"=1"_s});
    EXPECT_TRUE(waitUntil([&rerun] { return !rerun.isRunning(); }, wholeRunLimit));
    const QString printed = QString::fromUtf8(output.readAll());
    EXPECT_TRUE(printed.contains(u"[  PASSED  ] 1 test."_s)) << printed.toStdString();
}

QString systemTool(const QString &name)
{
    return QStandardPaths::findExecutable(name, {u"/usr/sbin"_s, u"/sbin"_s, u"/usr/bin"_s, u"/bin"_s});
}

void setPath(bool up)
{
    ASSERT_EQ(Program(systemTool(u"ip"_s), {u"link"_s, u"set"_s, u"lo"_s, up ? u"up"_s : u"down"_s}).finish(), 0);
}

/// Sockets that a program closed with bytes still unacknowledged, which the system goes on sending for a while.
bool closedSocketsRemain()
{
    Program sockets(systemTool(u"ss"_s), u"-tanH state fin-wait-1 state closing state last-ack"_s.split(u' '));
    EXPECT_EQ(sockets.finish(), 0);
    return !sockets.readLine().isEmpty();
}

/// The edition makes no difference here.
class ClosingJourney : public ChatJourney
{
};

INSTANTIATE_TEST_SUITE_P(, ClosingJourney, testing::Values(Edition::russian()), testing::PrintToStringParamName());

TEST_P(ClosingJourney, TheWindowClosesAtOnceWhileALineALetterAndANickWaitForTheirReplies)
{
    if (!isInsidePrivateNetwork())
        return rerunInsidePrivateNetwork();

    Person victoria = arrives(vip);
    Person andrey = arrives(member);
    victoria.tunesIn(terra);
    andrey.tunesIn(terra);
    victoria.says("Кто здесь?");
    andrey.readsOnce("Кто здесь?");

    // All that takes a while, opening popups and typing, is done while the path is up, with the composer over the
    // letter, which keeps what was typed. Once the path is down only taps are left, which end well before the client
    // gives the path up and the replies with it.
    const QString line = "Меня слышно?";
    const QString letter = "Письмо в никуда";
    const QString newNick = "Молчун";
    andrey.chooses(text("write_a_letter"_key), victoria.nick());
    andrey.types("input", letter);
    andrey.taps("chatButton");
    andrey.types("textArea", line);
    andrey.types("nameInput", newNick);

    setPath(false);
    andrey.taps("nickBut");
    andrey.taps("sendBut");
    andrey.sees(letter);
    andrey.taps("sendBut");
    andrey.seesNo(text("mail_new_letter"_key));
    andrey.readsOnce(line);
    ASSERT_TRUE(andrey.closesWindowAndIsGoneWithin(closeLimit));

    ASSERT_TRUE(waitUntil([] { return !closedSocketsRemain(); }, socketsGivenUpLimit));
    setPath(true);
    victoria.waitsFor("to be back in the room",
                      [this] { return service.command("who").contains(u"vip rooms=-1,1 "_s); });
    victoria.says("Снова на связи");
    victoria.readsOnce("Снова на связи");
    victoria.seesNo(line);
    victoria.taps("ownNick");
    victoria.sees(text("profile_tab_mails"_key) + " (1)");
    Person andreyAgain = arrives(member);
    andreyAgain.sees(andreyAgain.nick());
    andreyAgain.seesNo(newNick);
}

TEST_P(ClosingJourney, TheWindowClosesAtOnceWhileALineWaitsInTheTunnelWhoseFarewellCannotLeave)
{
    if (!isInsidePrivateNetwork())
        return rerunInsidePrivateNetwork();

    service.command("tunnel-only");
    Person andrey = arrives(member);
    andrey.tunesIn(terra);
    ASSERT_EQ(service.command("who"), "member rooms=-1,1 link=tunnel");

    const QString line = "Меня слышно через туннель?";
    andrey.writes(line);
    setPath(false);
    andrey.taps("sendBut");
    andrey.readsOnce(line);
    ASSERT_TRUE(andrey.closesWindowAndIsGoneWithin(closeLimit));

    ASSERT_TRUE(waitUntil([] { return !closedSocketsRemain(); }, socketsGivenUpLimit));
    setPath(true);
    Person andreyAgain = arrives(member);
    andreyAgain.tunesIn(terra);
    andreyAgain.readsOnce("После этой передачи идём на");
    andreyAgain.seesNo(line);
}

} // namespace
