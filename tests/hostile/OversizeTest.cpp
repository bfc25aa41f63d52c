// A hostile server may send texts as long as a message can carry. What the client keeps of them, and the cost of
// drawing them, must not grow with their size.

#include "chat/QXChat.h"
#include "chat/QXChatMessage.h"
#include "chat/composer/PopUpSendMessage.h"
#include "economy/log/LogTest.h"
#include "economy/log/PopUpLog.h"

#include <sys/resource.h>

namespace {

/// A chat line as long as one message of the link can carry.
constexpr qsizetype lineBytes = 16'000'000;
constexpr int hostileLines = 20;
/// The most that the log collector may answer.
constexpr qsizetype logBytes = qsizetype{16} << 20;
/// The peak resident size may grow by this much over the whole flood. The test's own line is 32 MiB of it; without the
/// bounds, each line kept more than that, and the log took gigabytes.
constexpr long peakGrowthKiB = 256 << 10;

long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class OversizeTest : public LogTest
{
protected:
    OversizeTest()
    {
        signIn();
        app().play(u"1"_s);
        const Value room = Value::record({{"id", "1"}, {"clientsCount", 0}, {"history", Value::list({})}});
        server().send("addChatRoom", room, Value::list({}));
        window().settle();
    }

    /// The window still takes a tap and shows what it opens.
    void expectAnswering()
    {
        window().tap(u"chatButton"_s);
        EXPECT_EQ(shown(), "PopUpSendMessage");
        popuper().hideAll();
    }
};

TEST_F(OversizeTest, SixteenMegabyteLinesAndASixteenMebibyteLogKeepThePeakMemoryBoundedAndTheWindowAnswering)
{
    const long peakBefore = peakResidentKiB();

    const QString text(lineBytes, u'a');
    for (int line = 1; line <= hostileLines; ++line) {
        const Value record = Value::record({{"from", records::user(u"Борис"_s)}, {"text", text}, {"time", line}});
        server().send("addMessage", "1", record);
        window().settle();
    }
    const QStringList lines = app().chat().getRoom(u"1"_s)->flow().plainLines();
    ASSERT_EQ(lines.size(), hostileLines);
    EXPECT_LE(lines.last().size(), QXChatMessage::maxTextLength + 16);
    expectAnswering();

    open<PopUpLog>();
    const QByteArray line = stamp.toLatin1() + "\t{1} 5\r\n";
    grantTicket().answer(line.repeated(logBytes / line.size()));
    resolveUsers();
    window().settle();
    EXPECT_EQ(drawn().size(), 2000);
    popuper().hideAll();
    expectAnswering();

    EXPECT_LT(peakResidentKiB() - peakBefore, peakGrowthKiB);
}

} // namespace
