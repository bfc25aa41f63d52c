/*
 * Starts a service, ends it and starts another on the same folder to see what survives, then does
 * the same with state files that cannot be used. What must survive is read from the first service
 * as plain copies before it is destroyed, and compared with what a returning peer is told by the
 * second. For broken states the measure is a service that never had a folder.
 */
#include "platform/ManualClock.h"
#include "service_support/LocalService.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace {

class RestartTest : public testing::Test
{
protected:
    using Options = service::Service::Options;

    // Matches the three hours by which the restart test moves its clock.
    static constexpr service::Time later = LocalService::startTime + 3h;

    QString statePath() const { return folder.filePath("state.json"); }

    static QString url(const LocalService &service) { return "rtmpe://" + service.chatAddress() + "/vq/s2_android"; }

    /// Each line of the channel's room as "time text", as a peer that tunes in is given them.
    static QStringList history(Peer &peer, const QString &channelId)
    {
        // The peer may be watching the channel already, so it stops first and then tunes in anew,
        // which brings the room with its history.
        peer.call("needStopCamera");
        peer.watch(channelId);
        QStringList lines;
        for (const Value &line : peer.takeLast("addChatRoom")[0]["history"].values())
            lines.append(QString::number(line["time"].toReal(), 'f', 0) + ' ' + line["text"].toText());
        return lines;
    }

    ManualClock clock;
    QTemporaryDir folder;
};

TEST_F(RestartTest, ARestartedServiceKeepsItsHistoryItsMembersSessionsAndTheirTokens)
{
    QStringList before;
    QString sessionId;
    QString token;
    {
        // Lives in a block of its own, so that it is gone before the second service opens the same
        // folder.
        LocalService first(clock, {.folder = folder.path(), .start = LocalService::startTime});
        Peer &member = first.join("member");
        member.watch("1");
        member.say("1", "Кто здесь?");
        member.call("buyNick", "Андрей Второй");
        before = history(member, "1");
        sessionId = first.account("member").sessionId;
        token = first.account("member").token;
    }
    // Makes sure that the new line is in the history, as otherwise the comparison after the
    // restart could pass without it.
    ASSERT_TRUE(before.last().endsWith(" Кто здесь?"));

    clock.advance(3h);
    LocalService second(clock, {.folder = folder.path(), .start = later});
    // Connects with the session id saved from the first service; join() would take it from the
    // second and prove nothing about the restart.
    Peer returning(clock, url(second), sessionId);
    const Value logIn = returning.takeLast("logIn");
    EXPECT_EQ(logIn[0]["id"], second.account("member").id);
    EXPECT_EQ(logIn[0]["cameraName"], "Андрей Второй");
    EXPECT_EQ(history(returning, "1"), before);

    EXPECT_EQ(second.account("member").token, token);
    QFile tokens(QDir(second.folder()).filePath("accounts"));
    ASSERT_TRUE(tokens.open(QIODevice::ReadOnly));
    EXPECT_TRUE(tokens.readAll().contains("member member@vorlano.test " + token.toUtf8() + '\n'));
}

TEST_F(RestartTest, AnUnreadableStateIsAFreshStart)
{
    // Among them are an object cut off halfway, an array in place of an object, and valid JSON
    // with wrong types and a time of 1e300, which no 64-bit count of milliseconds can hold.
    const QByteArray states[] = {
        "",
        "{\"seeded\": 1709629620000, \"accounts\": {",
        "[1709629620000]",
        "\xff\xfe\x00garbage",
        R"({"seeded": "yesterday", "accounts": [7, "x"], "history": {"1": [3, {"time": "noon"}, {"time": 1e300}]}})",
        R"({"accounts": {"member@vorlano.test": {"name": "member", "nick": "", "token": "", "sessionId": ""}}})",
    };
    // Has the same start as the restarted services, so that the times in the seeded histories can
    // be equal.
    LocalService fresh(clock, {.start = later});
    const Value freshHistory = fresh.world().rooms().keptHistory();

    for (const QByteArray &state : states) {
        QFile file(statePath());
        // Truncating removes whatever the previous round left in the file, and closing it below
        // writes the bytes out before the service starts.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(state);
        file.close();

        LocalService restarted(clock, {.folder = folder.path(), .start = later});
        EXPECT_EQ(restarted.world().rooms().keptHistory(), freshHistory) << state.toStdString();
        EXPECT_EQ(restarted.join("member").takeLast("logIn")[0]["cameraName"], "Андрей") << state.toStdString();
        EXPECT_FALSE(restarted.account("member").token.isEmpty());
    }
}

} // namespace
