/*
 * Checks the path of a line the user sends: codes go to the server, a local copy is shown at once,
 * and the reply or a later history decides what becomes of that copy. Each send to a room carries
 * a key, the first being 2. A refusal takes the copy away and may show a notice.
 */
#include "app_support/ChatTest.h"
#include "core/translator/QXTranslator.h"

namespace {

class SendingTest : public ChatTest
{
protected:
    SendingTest()
    {
        signIn();
        openRoom("-1");
        openRoom("1");
    }

    QXTranslator &link = app().connector();
};

TEST_F(SendingTest, SendsCodesAndShowsTheLineAsTypedInItsOwnRoom)
{
    link.sendMessage("1", "hi :)");
    const Value plain = Value::record({{"text", "hi *smile*"}, {"fromId", myId}});
    // The server gets the smile as a code, while the copy in the room keeps ":)" as typed.
    EXPECT_EQ(server().last("sendMessage").arguments, Value::list({"1", plain, 2}));

    link.sendMessageToPolice("hi :)");
    EXPECT_EQ(server().last("sendMessageToPolice").arguments, Value::list({plain}));

    me().setCurrentEffect(EffectModel::createFromFMS(Value::record({{"type", "effect_1"}})));
    link.sendMessage("1", "hi :)", user("Вера"), true);
    const Value addressed = records::with(plain, {{"toId", records::idOf("Вера")}, {"priv", true}});
    // With an effect on the user the server still gets the typed text, and the effect's words
    // appear just in the copy. The key is 3 because the line to the police used none.
    EXPECT_EQ(server().last("sendMessage").arguments, Value::list({"1", addressed, 3}));

    EXPECT_EQ(lines("1"), (QStringList{"Алиса hi :)", "Алиса пишет участнику Вера Ква-ква!"}));
    EXPECT_TRUE(shownLines().isEmpty());
}

TEST_F(SendingTest, ARefusalRemovesTheCopyOfTheLineThatItAnswers)
{
    link.sendMessage("1", "refused");
    ScriptedConnection::Call &first = server().last("sendMessage");
    link.sendMessage("1", "accepted");

    // The older request is answered first, so a reply has to be matched to its own line and not to
    // the latest. The reference is held across a second send, so recorded calls must stay in
    // place.
    first.reply(24);
    server().reply("sendMessage", Value::record({{"key", 3}}));

    EXPECT_EQ(lines("1"), QStringList{"Алиса accepted"});
}

TEST_F(SendingTest, ALineThatCannotLeaveLeavesNoCopyAndUsesNoKey)
{
    server().end();
    link.sendMessage("1", "lost");
    EXPECT_TRUE(lines("1").isEmpty());
    EXPECT_EQ(shown(), "");

    advance(5s);
    server().accept();
    link.sendMessage("1", "sent");
    // Still 2, the first key, because the lost line did not use one up.
    EXPECT_EQ(server().last("sendMessage").arguments[2], 2);
    EXPECT_EQ(lines("1"), QStringList{"Алиса sent"});
}

TEST_F(SendingTest, ACopyGivesWayToItsOwnLineInALaterHistory)
{
    link.sendMessage("1", "yes");
    say("1", "sure?");
    link.sendMessage("1", "yes");
    link.sendMessage("1", "hi :)");
    link.sendMessage("1", "never arrived");

    const Value myself = records::user("Алиса", {{"id", myId}});
    openRoom("1", {line("yes", {{"from", myself}}), line("never arrived"), line("hi *smile*", {{"from", myself}})});

    // One "yes" in the history replaces one copy, the later of the two. "never arrived" from Борис
    // does not replace the user's copy, as the sender differs. The last line now holds a picture,
    // so its text is no longer ":)".
    EXPECT_THAT(lines("1"), testing::ElementsAre("Алиса yes", "Борис sure?", "Алиса never arrived", "Алиса yes",
                                                 "Борис never arrived", testing::Ne("Алиса hi :)")));
}

TEST_F(SendingTest, RefusalsAreExplainedWithOrWithoutARoom)
{
    const QList<std::pair<Value, QString>> replies{
        {1, noCoinsNotice("not_enough_coins_to_send_this_message"_key)},
        {21, guestNotice()},
        {23, noCoinsNotice()},
        {24, ""},
        {Value::record(), ""},
    };
    for (const auto &[reply, outcome] : replies) {
        for (const QString &roomId : {u"1"_s, QString()}) {
            popuper().hideAll();
            link.sendMessage(roomId, "hi");
            server().reply("sendMessage", reply);
            EXPECT_EQ(shown(), outcome) << reply;
        }
    }
    // Each reply took its copy away, also the record without a key, which brings no notice.
    EXPECT_TRUE(lines("1").isEmpty());
}

} // namespace
