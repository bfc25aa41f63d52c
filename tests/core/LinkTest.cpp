/*
 * Drives the link through drops, failures, bans and retries against a scripted server and clock.
 * The usual round is to end or fail the link, advance five seconds so that the next attempt is
 * made, and accept it. The server's list of attempts includes the first connection, so its size is
 * one more than the number of reconnections. The later tests cover what depends on the link being
 * up: outgoing calls and stream slots.
 */
#include "app_support/AppTest.h"
#include "core/connect/QXLayoutConnect.h"
#include "core/translator/QXTranslator.h"

namespace {

using Error = rtmp::Connection::Error;

class LinkTest : public AppTest
{
protected:
    // Each round is a drop, the wait and an accepted connection, so the link is open on return but
    // has no retry left. Accepting alone does not refill the count.
    void useUpAttempts()
    {
        for (int attempt = 0; attempt < 12; ++attempt) {
            server().end();
            advance(5s);
            server().accept();
        }
    }
};

TEST_F(LinkTest, TheRunHasTwelveReconnectionsOfWhichTheFirstThreeAreDirect)
{
    useUpAttempts();

    QStringList schemes;
    for (const auto &attempt : std::as_const(server().attempts))
        schemes.append(QUrl(attempt.url).scheme());
    // Four direct addresses are the first connection plus three retries; the other nine retries
    // use the second scheme, which makes 1 + 12 = 13 attempts.
    EXPECT_EQ(schemes, QStringList(4, u"rtmpe"_s) + QStringList(9, u"rtmpte"_s));
    EXPECT_EQ(shown(), "");

    server().end();
    advance(1h);
    EXPECT_EQ(server().attempts.size(), 13);
    EXPECT_NE(shown(), "");
}

TEST_F(LinkTest, TheLastFailureIsNamedOnce)
{
    const std::pair<std::function<void()>, QString> failures[] = {
        {[this] { server().end(rtmp::code::connectClosed); }, "Соеденение закрыто"},
        {[this] { server().end(rtmp::code::connectFailed); }, "Ошибка подключения"},
        {[this] { server().end(rtmp::code::connectRejected); }, "Нет прав на соеденение"},
        {[this] { server().fail(Error::InputOutput); }, "Ошибка соединения"},
        {[this] { server().fail(Error::Network); }, "Нет сети"},
    };
    for (const auto &[fail, name] : failures) {
        // Nothing stored by the previous round may carry over, and the restart gives each failure
        // a full set of retries to use up.
        platform.storage().files.clear();
        restart();
        useUpAttempts();
        fail();
        EXPECT_EQ(shown(), notice("try_to_refresh_page_or_visit_later"_key) + name);
        // An empty queue shows that no second popup about the same failure waits behind the first.
        EXPECT_TRUE(popuper().queue().empty());
    }
}

TEST_F(LinkTest, AFailureDuringTheWaitRestartsIt)
{
    server().end(rtmp::code::connectRejected);
    advance(4s);
    server().end();
    // The second failure comes at 4 s and the clock now stands at 8.999 s. The wait begun at 0 s
    // would have ended at 5 s, so a single attempt proves that it was replaced.
    advance(4999ms);
    EXPECT_EQ(server().attempts.size(), 1);
    advance(1min);
    EXPECT_EQ(server().attempts.size(), 2);
}

TEST_F(LinkTest, OnlyAnErrorOfTheDeviceBringsBackTheConnectionScreen)
{
    server().end();
    Q_EMIT server().errorOccurred(Error::Security);
    EXPECT_EQ(app().state(), QX::Normal);

    advance(5s);
    server().fail(Error::Network);
    advance(5s);
    server().accept();
    // An accepted connection is not enough to leave the connection screen; the state returns to
    // normal only after the init message.
    EXPECT_EQ(app().state(), QX::Connect);

    sendInit();
    EXPECT_EQ(app().state(), QX::Normal);
}

TEST_F(LinkTest, AReconnectionCarriesTheCredentialsOfThatMoment)
{
    app().logIn(u"alisa@mail.test"_s, u"key"_s);
    EXPECT_EQ(server().last("logIn").arguments, Value::list({"alisa@mail.test", "key"}));
    signIn();
    server().end();
    advance(5s);

    // The address and key given to logIn after the start are in the arguments, so these are put
    // together anew for the attempt.
    EXPECT_EQ(server().attempts.last().arguments,
              Value::list({2, "device-1", "base", "gg", "alisa@mail.test", "key", "session-1"}));
}

TEST_F(LinkTest, ABanEndsTheLinkForGood)
{
    // A ban comes either as a call over the open link or as the reason attached to a rejection
    // after a drop.
    const std::function<void()> bans[] = {
        [this] { server().send("banClient"); },
        [this] {
            server().end();
            server().end(rtmp::code::connectRejected, Value::record({{"application", "ban"}}));
        },
    };
    for (const auto &ban : bans) {
        restart();
        app().play(u"1"_s);
        ban();
        EXPECT_FALSE(server().isOpen());
        server().end();
        advance(1min);

        // The one attempt is the connection made by restart(): neither the ban nor the later drop
        // leads to another.
        EXPECT_EQ(server().attempts.size(), 1);
        EXPECT_TRUE(config().transKey().isNull());
        EXPECT_EQ(app().state(), QX::Connect);
        EXPECT_EQ(app().connectLayout().title(), "Вы забанены в данном чате");
    }
}

TEST_F(LinkTest, ACallMadeWhileTheLinkIsDownIsRefusedAndLetsGoOfItsHandler)
{
    QXTranslator &link = app().connector();
    const auto heldByHandlers = std::make_shared<int>();
    // The handler holds its own copy of the pointer, which makes the count two. A handler kept by
    // a refused call would raise it further.
    const auto handler = [heldByHandlers] {};
    server().end();
    EXPECT_FALSE(link.call("whileWaiting", handler));
    advance(5s);
    EXPECT_FALSE(link.call("whileConnecting", handler));
    EXPECT_EQ(heldByHandlers.use_count(), 2) << "only this test's handler holds it";

    server().accept();
    EXPECT_TRUE(link.call("connected"));
    // Refused calls are not stored and sent once the link is back.
    EXPECT_EQ(server().count("whileWaiting") + server().count("whileConnecting"), 0);
    EXPECT_FALSE(server().last("connected").onReply) << "no reply was asked for";
}

TEST_F(LinkTest, AStreamSlotLastsWhileSomebodyListens)
{
    StreamSlots &streamSlots = app().connector().streamSlots();
    int calls = 0;
    const auto listener = [&calls] {
        // Each call makes a separate handler, so the two listeners can be removed one by one while
        // sharing a counter.
        return std::make_shared<StreamSlot::Handler::element_type>([&calls](StreamSlot &) { ++calls; });
    };
    const auto first = listener();
    const auto second = listener();

    const auto slot = streamSlots.add(u"cam:1/a.flv"_s, first);
    EXPECT_EQ(streamSlots.add(slot->name, second), slot);
    EXPECT_EQ(slot->getSimpleName(), "cam1aflv");
    // Each listener was called once, although both adds gave the same slot and opened only one
    // stream.
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(server().streams.size(), 1);

    streamSlots.remove(slot->name, first);
    // The slot outlives the first removal, so closing by name still succeeds; after the last
    // listener has gone, the name is unknown and remove() returns false.
    EXPECT_TRUE(streamSlots.closeStream(slot->name));
    streamSlots.remove(slot->name, second);
    EXPECT_FALSE(server().streams.first());
    EXPECT_FALSE(streamSlots.remove(slot->name));

    relaunch();
    // Straight after a relaunch the slot is made without a stream, and its listener is not called.
    EXPECT_FALSE(app().connector().streamSlots().add(u"early"_s, first)->ns);
    EXPECT_EQ(calls, 2);
}

} // namespace
