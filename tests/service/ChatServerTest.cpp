/*
 * Tests the chat server through clients that connect to a LocalService, most of them by way of
 * viewer(), which joins as an account and watches a channel. A test makes calls as one peer and
 * then takes what the service sent to that peer or to others, by the name of the call. Bans and
 * shows follow the ManualClock that the fixture shares with the service, so a test moves time on
 * itself.
 */
#include "platform/ManualClock.h"
#include "service_support/LocalService.h"
#include "support/Testing.h"

#include <QTimer>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ChatServerTest : public testing::Test
{
protected:
    // Each call joins anew, so two calls with one name give two windows of the same user. An empty
    // name joins as a guest.
    Peer &viewer(const QString &name, const QString &channelId = u"1"_s)
    {
        Peer &peer = service.join(name);
        peer.watch(channelId);
        return peer;
    }

    QString idOf(const QString &name) { return service.account(name).id; }

    static QStringList openedRooms(Peer &peer)
    {
        QStringList ids;
        for (const Value &arguments : peer.take("addChatRoom"))
            ids.append(arguments[0]["id"].toText());
        return ids;
    }

    /// Each as "room: text".
    static QStringList heard(Peer &peer)
    {
        QStringList lines;
        for (const Value &arguments : peer.take("addMessage"))
            lines.append(arguments[0].toText() + ": " + arguments[1]["text"].toText());
        return lines;
    }

    // A room sends its history when it opens, so the peer leaves the channel and comes back. The
    // channel's own room opens after the common ones, which makes the last addChatRoom the right
    // one.
    static QStringList reopenedHistory(Peer &peer, const QString &channelId)
    {
        peer.call("needStopCamera");
        peer.watch(channelId);
        QStringList texts;
        for (const Value &line : peer.takeLast("addChatRoom")[0]["history"].values())
            texts.append(line["text"].toText());
        return texts;
    }

    // Declared before the service, which refers to it, and so destroyed after it.
    ManualClock clock;
    LocalService service{clock};
};

TEST_F(ChatServerTest, SpeaksEachEditionsLanguageAndRefusesOtherApplications)
{
    const QString server = "rtmpe://" + service.chatAddress();
    const auto title = [&](const char *path) {
        return service.joinAt(server + path).takeLast("init")[9]["tvchannels"]["2"]["title"];
    };
    EXPECT_EQ(title("/vq/s2_android"), "Город 24");
    EXPECT_EQ(title("/vq/s3_android_ua"), "Місто 24");
    EXPECT_EQ(service.joinAt(server + "/other").status().code, rtmp::code::connectRejected);
}

TEST_F(ChatServerTest, SignsInOnlyWithASessionIdThatItGaveOut)
{
    Peer &peer = service.join();
    // A second service gives out ids of the same form, so the first wrong id fails for being
    // unknown here and not for its looks.
    LocalService other(clock);
    for (const Value &wrong : {Value(other.account("member").sessionId), Value(""), Value::null()}) {
        peer.call("logInSession", wrong);
        EXPECT_EQ(peer.takeLast("onLogIn")[0], 2);
    }
    EXPECT_THAT(peer.take("logIn"), IsEmpty());

    // Has to be there before the member signs in, or it would miss the friendLogIn checked below.
    Peer &friendOfMember = service.join("vip");
    peer.call("logInSession", service.account("member").sessionId);
    const Value logIn = peer.takeLast("logIn");
    EXPECT_EQ(logIn[0]["id"], idOf("member"));
    EXPECT_EQ(logIn[0]["mailCount"], 1);
    EXPECT_TRUE(logIn[1].has(idOf("olga")));

    const Value seenByFriend = friendOfMember.takeLast("friendLogIn")[0];
    EXPECT_EQ(seenByFriend["id"], idOf("member"));
    // The session id is all that logInSession asks for, so it must not reach other users.
    EXPECT_FALSE(seenByFriend.has("sessionId"));
}

TEST_F(ChatServerTest, KeepsALockedOutClientOut)
{
    service.account("member").isLockedOut = true;
    EXPECT_EQ(service.join("member").status().info["application"], "ban");

    // The other way in: a guest is already connected when the locked out account's session id
    // arrives, so the refusal comes as a call and not as a rejected connection.
    Peer &guest = service.join();
    guest.call("logInSession", service.account("member").sessionId);
    EXPECT_EQ(guest.take("banClient").size(), 1);
    EXPECT_THAT(guest.take("logIn"), IsEmpty());
}

TEST_F(ChatServerTest, OpensRoomsByRankAndChannel)
{
    // The order of the rooms counts as well. -2 is the room for the banned, which the bully gets
    // in place of -1, and -3 is that of the police. On channel 7 a vip gets a room of the
    // channel's own and a member does not.
    const struct {
        QString account;
        QString channel;
        QStringList rooms;
    } cases[] = {
        {"", "1", {"-1", "1"}},
        {"member", "7", {"-1"}},
        {"member", "99", {"-1"}},
        {"vip", "7", {"-1", "7"}},
        {"moderator", "7", {"-1", "-3", "7"}},
        {"bully", "1", {"-2", "1"}},
    };
    for (const auto &each : cases)
        EXPECT_EQ(openedRooms(viewer(each.account, each.channel)), each.rooms) << each.account.toStdString();
}

TEST_F(ChatServerTest, CountsAUserOnceHoweverManyWindowsTheyHave)
{
    Peer &observer = viewer("vip", "6");
    // Read and not assumed, so the test holds whoever else is in the room.
    const int count = observer.takeLast("addChatRoom")[0]["clientsCount"].toInt();

    Peer &first = viewer("member", "6");
    Peer &second = viewer("member", "6");
    const Value arrival = observer.takeLast("chatUserIn");
    EXPECT_EQ(arrival[1]["id"], idOf("member"));
    // Two windows have joined by now; counting windows instead of users would give count + 2.
    EXPECT_EQ(arrival[2], count + 1);

    service.drop(first);
    EXPECT_THAT(observer.take("chatUserOut"), IsEmpty());
    // Leaves the room without disconnecting. It was the user's last window there, so only now do
    // the others hear of it, and the user stays online until the drop below.
    second.call("needStopCamera");
    EXPECT_EQ(observer.takeLast("chatUserOut"), Value::list({"6", idOf("member"), count}));
    service.drop(second);
    EXPECT_FALSE(service.account("member").isOnline());

    viewer({}, "6");
    // A guest has no id to announce but counts all the same.
    EXPECT_EQ(observer.takeLast("chatUserIn"), Value::list({"6", nullptr, count + 1}));
}

TEST_F(ChatServerTest, ALineReachesTheOthersInItsRoomAndLaterComers)
{
    Peer &author = viewer("member");
    Peer &listener = viewer({});
    Peer &elsewhere = viewer("vip", "2");

    EXPECT_EQ(author.say("1", "one"), Value::record({{"key", 2}}));
    author.say("1", "two");

    const ValueList lines = listener.take("addMessage");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0][1]["from"]["id"], idOf("member"));
    // The test doesn't move the clock between the two lines, yet their times have to differ,
    // because removeMessage names a line by its time.
    EXPECT_LT(lines[0][1]["time"].toReal(), lines[1][1]["time"].toReal());
    EXPECT_THAT(heard(author), IsEmpty());
    EXPECT_THAT(heard(elsewhere), IsEmpty());
    // This peer was on another channel when the lines were said, so it can know them only from the
    // history.
    EXPECT_TRUE(reopenedHistory(elsewhere, "1").endsWith("two"));
    EXPECT_TRUE(reopenedHistory(author, "1").endsWith("two"));
}

TEST_F(ChatServerTest, APrivateLineIsPaidLoggedAndHeardByOneUser)
{
    Peer &recipient = viewer("vip", "2");
    Peer &bystander = viewer("lena");
    // The line break tries to start a second entry in the log. The log below shows a space for
    // each of \r and \n, hence the two spaces in "psst  forged", and one message stays one line.
    const Value message = Value::record({{"text", "psst\r\nforged"}, {"toId", idOf("vip")}, {"priv", true}});

    // The refusal has to come before delivery: the newcomer gets code 1, and the recipient hears
    // nothing.
    EXPECT_EQ(viewer("newcomer").call("sendMessage", "1", message, 2), 1);
    EXPECT_THAT(heard(recipient), IsEmpty());

    Peer &author = viewer("member");
    EXPECT_TRUE(author.call("sendMessage", "1", message, 2).has("key"));
    EXPECT_EQ(author.takeLast("updateMoney")[0], 4999);
    EXPECT_EQ(recipient.takeLast("addMessage")[1]["priv"], true);
    EXPECT_THAT(heard(bystander), IsEmpty());
    EXPECT_EQ(service.world().logs().lines(idOf("vip"), service::Logs::privates).first(),
              "127.0.0.1\t" + idOf("member") + "\t1709629620000\tpsst  forged");
}

TEST_F(ChatServerTest, RefusesWithTheCallsOwnCode)
{
    const Value line = Value::record({{"text", "hello"}});
    // The codes belong to the call, not to the reason: a guest gets 21 from sendMessage but 8 from
    // buyVIP. One code can also cover several reasons, as 24 does for a room that isn't open to
    // the member, a blank text and a private line without a recipient.
    const struct {
        QString account;
        QString call;
        ValueList arguments;
        Value reply;
    } cases[] = {
        {"", "sendMessage", {"1", line, 2}, 21},
        {"member", "sendMessage", {"-3", line, 2}, 24},
        {"member", "sendMessage", {"1", Value::record({{"text", " "}}), 2}, 24},
        {"member", "sendMessage", {"1", Value::record({{"text", "a"}, {"priv", true}}), 2}, 24},
        {"denis", "removeMessage", {"1", "5"}, 1},
        {"moderator", "removeMessage", {"1", "5"}, 2},
        {"", "buyVIP", {1}, 8},
        {"newcomer", "buyVIP", {1}, 1},
        {"member", "getLogSig", {idOf("vip"), "privs"}, false},
    };
    for (const auto &each : cases) {
        // value() gives an empty Value past the end of the list, so cases with fewer arguments go
        // through the same call.
        const Value a = each.arguments.value(0), b = each.arguments.value(1), c = each.arguments.value(2);
        EXPECT_EQ(viewer(each.account).call(each.call, a, b, c), each.reply)
            << (each.call + ' ' + each.account).toStdString();
    }
}

TEST_F(ChatServerTest, EveryAnswerSurvivesNonsense)
{
    // One value of each kind: missing, null, negative, huge, empty, a real id, a list and a
    // record. Each fills all four arguments at once.
    const ValueList nonsense{{}, nullptr, -1, 1e300, "", idOf("olga"), Value::list({1}), Value::record()};
    for (const char *name : {"", "member", "admin"}) {
        for (const service::Answer &answer : service::allAnswers()) {
            SCOPED_TRACE(answer.name);
            // A fresh service for each answer, so that what one call leaves behind can't hide or
            // cause trouble in the next. Nothing is expected of the replies: the test is that the
            // service gets through them.
            LocalService fresh(clock);
            Peer &peer = fresh.join(name);
            for (const Value &value : nonsense)
                peer.call(answer.name, value, value, value, value);
        }
    }
}

TEST_F(ChatServerTest, OnlyThePoliceHearAComplaint)
{
    Peer &moderator = viewer("moderator");
    Peer &neighbour = viewer("vip");

    // The member can't write to room -3 directly, which sendMessage refuses with 24; a complaint
    // gets there all the same.
    viewer("member").call("sendMessageToPolice", Value::record({{"text", "help"}}));

    const Value heard = moderator.takeLast("addMessage");
    EXPECT_EQ(heard[0], "-3");
    EXPECT_EQ(heard[1]["text"], "help");
    EXPECT_NE(neighbour.takeLast("addMessage")[1]["text"], "help");
}

TEST_F(ChatServerTest, ARemovedLineLeavesTheHistory)
{
    Peer &moderator = viewer("moderator");
    Peer &author = viewer("member");
    author.say("1", "rude");
    // Kept as text, the form in which removeMessage takes it to find the line.
    const QString time = moderator.takeLast("addMessage")[1]["time"].toText();

    moderator.call("removeMessage", "1", time);
    EXPECT_EQ(author.takeLast("removeMessage")[1], time);
    EXPECT_FALSE(reopenedHistory(moderator, "1").contains("rude"));
}

TEST_F(ChatServerTest, ABannedUserIsHeardOnlyInTheBanRoomUntilTheBanRunsOut)
{
    Peer &member = viewer("member");
    Peer &neighbour = viewer("vip");
    // Discards the rooms opened on joining, so that openedRooms() below sees only what the ban
    // opens.
    member.take("addChatRoom");

    service.world().ban(service.account("member"), 5min, &service.account("sheriff"));
    // In seconds: 5 min are 300. The 0 further down tells the client that the ban is over.
    EXPECT_EQ(member.takeLast("updateBanTime")[0], 300);
    EXPECT_EQ(member.takeLast("removeChatRoom")[0], "-1");
    EXPECT_THAT(openedRooms(member), ElementsAre("-2"));
    EXPECT_EQ(neighbour.takeLast("chatUserIn")[1]["banTime"], 300);

    // The call is refused with 24, yet the line isn't lost: it goes to the ban room, where its
    // author hears it and the neighbour does not.
    EXPECT_EQ(member.say("1", "let me out"), 24);
    EXPECT_THAT(heard(member), ElementsAre("-2: let me out"));
    EXPECT_THAT(heard(neighbour), IsEmpty());

    // Exactly the length of the ban, so it has to end at its limit and not some time after.
    clock.advance(5min);
    EXPECT_EQ(member.takeLast("updateBanTime")[0], 0);
    EXPECT_THAT(openedRooms(member), ElementsAre("-1"));
    member.say("1", "free");
    EXPECT_THAT(heard(neighbour), ElementsAre("1: free"));
}

TEST_F(ChatServerTest, TheProgrammeAgreesWithTheShowOnAirAndWithItsAnnouncement)
{
    service.announceShows();
    Peer &peer = service.join();
    const QList<Value::Entry> shows = peer.call("getTVProgram", "1").entries();
    const auto startOf = [](const Value::Entry &show) { return service::Time(show.key.toLongLong() * 1s); };
    // The entries are keyed by their start in seconds and sorted by it, so the first that starts
    // after the present is the next show and the one before it is on air.
    const auto next = std::find_if(shows.begin(), shows.end(),
                                   [&](const Value::Entry &show) { return startOf(show) > LocalService::startTime; });
    // Guards both steps below: std::prev needs a show before this one, and *next needs one to
    // exist.
    ASSERT_TRUE(next != shows.begin() && next != shows.end());
    EXPECT_EQ(peer.call("needPlayCamera", "1")["show"]["title"], std::prev(next)->value);

    // Goes to one minute past the next show's start: with a start 20 min away, the clock moves by
    // 21 min. The show must then have been announced exactly once.
    clock.advance(startOf(*next) - LocalService::startTime + 1min);
    EXPECT_EQ(peer.take("startShow").count(Value::list({next->value, "1"})), 1);
    EXPECT_EQ(peer.call("getTVProgram", "5").size(), 0);
}

TEST_F(ChatServerTest, ComesBackOnItsPortWithItsStateAndCanInsistOnTheTunnel)
{
    Peer &before = viewer("member");
    before.say("1", "remember me");
    // Noted before the stop, as the server has to come back on the same port for its clients to
    // find it again.
    const QString address = service.chatAddress();

    service.command("stop-chat");
    ASSERT_TRUE(waitUntil([&] { return !before.isConnected(); }));
    EXPECT_FALSE(service.account("member").isOnline());
    EXPECT_FALSE(service.join().isConnected());

    service.command("start-chat");
    EXPECT_EQ(service.chatAddress(), address);
    // The line was said before the stop, so the history has survived the restart.
    EXPECT_TRUE(reopenedHistory(service.join("member"), "1").contains("remember me"));

    service.command("tunnel-only");
    EXPECT_FALSE(service.join().isConnected());
    // The tunnel's polls wait on the manual clock, which would stand still while joinAt() waits
    // for its connection. This timer runs on real time and moves the clock 10 ms at each tick.
    QTimer polling;
    polling.callOnTimeout([this] { clock.advance(10ms); });
    polling.start(1ms);
    EXPECT_EQ(service.joinAt("rtmpte://" + address + "/vq/s2_android").take("init").size(), 1);
}

} // namespace
