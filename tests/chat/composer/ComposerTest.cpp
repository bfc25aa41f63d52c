/*
 * Drives the message composer through the real window and checks what leaves for the server, what
 * stays typed and which nick the user ends up with. A line or a nick takes effect locally at once,
 * and a refusal or lost connection undoes it. Most tests therefore act first, then script the
 * reply or end the connection, and finally look at the popup shown, the field contents and the
 * nick.
 */
#include "app_support/AppTest.h"
#include "chat/QXChat.h"
#include "chat/composer/PopUpSendMessage.h"

namespace {

class ComposerTest : public AppTest
{
protected:
    void openAsMember()
    {
        signIn({{"nickPrice", 300}});
        app().play(u"2"_s);
        window().tap(u"chatButton"_s);
    }

    /// Each purchase goes through a composer of its own, which is gone before the reply.
    static void buy(const QString &nick)
    {
        // Hiding the popup and flushing events destroys the composer, so handling the reply must
        // not depend on it.
        popuper().open<PopUpSendMessage>()->buyNick(nick);
        popuper().hide();
        flushEvents();
    }
};

TEST_F(ComposerTest, OpensOnceAndForMembersOnly)
{
    app().chatClickHandler();
    EXPECT_EQ(shown(), guestNotice());

    popuper().hideAll();
    signIn();
    app().chatClickHandler();
    app().chatClickHandler();
    EXPECT_EQ(shown(), "PopUpSendMessage");
    // The empty queue shows that the second click did not line up another composer behind the
    // first.
    EXPECT_TRUE(popuper().queue().empty());
}

TEST_F(ComposerTest, EnterSendsWhatWasTypedToTheWatchedChannel)
{
    openAsMember();
    window().press(Qt::Key_Return);
    EXPECT_EQ(shown(), notice("type_the_message"_key));
    EXPECT_EQ(server().count("sendMessage"), 0);

    // Hides the notice, which lay over the composer, so the typing below goes to the composer
    // again.
    popuper().hide();
    window().type(u" hi "_s);
    window().press(Qt::Key_Return);
    // The spaces around the text are sent as typed, unlike those around a nick. The room is
    // channel 2, which openAsMember() started to play.
    EXPECT_EQ(server().last("sendMessage").arguments,
              Value::list({"2", Value::record({{"text", " hi "}, {"fromId", myId}}), 2}));
    EXPECT_EQ(shown(), "");
}

TEST_F(ComposerTest, TheNickFieldTakesNoMoreThanANickMayHave)
{
    openAsMember();
    for (const auto &[queenId, most] : {std::pair(QString(), 26), std::pair(myId, 60)}) {
        config().setQueenId(queenId);
        window().tap(u"nameInput"_s);
        // Selects the old text so that typing replaces it. Without this the second pass would
        // start from the 26 letters of the first.
        window().press(Qt::Key_A, Qt::ControlModifier);
        window().type(u"я"_s.repeated(70));
        EXPECT_EQ(window().property(u"nameInput"_s, "text").toString().size(), most);
    }
}

TEST_F(ComposerTest, ARefusedNickIsTakenBackAndBothFieldsKeepTheirText)
{
    openAsMember();
    window().type(u"hello"_s);
    window().tap(u"nameInput"_s);
    window().press(Qt::Key_A, Qt::ControlModifier);
    window().type(u" Neo "_s);
    window().tap(u"nickBut"_s);
    // The nick is sent without its outer spaces and taken on before the reply comes.
    EXPECT_EQ(server().last("buyNick").arguments, Value::list({"Neo"}));
    EXPECT_EQ(me().nick(), "Neo");

    server().reply("buyNick", 3);
    EXPECT_EQ(me().nick(), u"Алиса"_s);
    EXPECT_EQ(shown(), notice("this_nickname_already_in_use"_key));
    popuper().hide();
    // The field still has the spaces, so taking the nick back did not rewrite what the user typed.
    EXPECT_EQ(window().property(u"nameInput"_s, "text"), " Neo ");
    EXPECT_EQ(window().property(u"textArea"_s, "text"), "hello");
}

TEST_F(ComposerTest, WhileTheLinkIsDownTheLineStaysTypedAndTheNickIsNotTaken)
{
    openAsMember();
    const Value room = Value::record({{"id", "2"}, {"clientsCount", 0}, {"history", Value::list({})}});
    server().send("addChatRoom", room, Value::list({}));
    server().end();

    window().type(u"hello"_s);
    window().press(Qt::Key_Return);
    // The line never left, so there is no copy in the room, and the composer stays open with its
    // text.
    EXPECT_TRUE(app().chat().getRoom(u"2"_s)->flow().plainLines().isEmpty());
    EXPECT_EQ(shown(), "PopUpSendMessage");
    EXPECT_EQ(window().property(u"textArea"_s, "text"), "hello");

    popuper().hide();
    buy(u"Neo"_s);
    EXPECT_EQ(me().nick(), u"Алиса"_s);
    EXPECT_EQ(shown(), "");
}

TEST_F(ComposerTest, ALineWhoseLinkIsLostBeforeTheReplyComesBackToTheComposer)
{
    openAsMember();
    const Value room = Value::record({{"id", "2"}, {"clientsCount", 0}, {"history", Value::list({})}});
    server().send("addChatRoom", room, Value::list({}));
    window().type(u"hello"_s);
    window().press(Qt::Key_Return);
    ASSERT_EQ(app().chat().getRoom(u"2"_s)->flow().plainLines().size(), 1);
    ASSERT_EQ(shown(), "");

    server().end();
    flushEvents();
    // The copy goes away with the connection. The notice comes first and the composer, with its
    // text, lies beneath it. The empty queue below shows that it came back once.
    EXPECT_TRUE(app().chat().getRoom(u"2"_s)->flow().plainLines().isEmpty());
    EXPECT_EQ(shown(), notice("request_lost"_key));
    popuper().hide();
    EXPECT_EQ(shown(), "PopUpSendMessage");
    EXPECT_EQ(window().property(u"textArea"_s, "text"), "hello");
    EXPECT_TRUE(popuper().queue().empty());

    // Held here so that the composer outlives being hidden and can be shown in both pictures.
    const std::shared_ptr<QXPopup> composer = popuper().currentPopup()->shared_from_this();
    showInGallery(u"composer-lost-line"_s, [&] {
        popuper().show(composer);
        app().showSystemPopUp(notice("request_lost"_key));
    });
    showInGallery(u"composer-given-back"_s, [&] { popuper().show(composer); });
}

TEST_F(ComposerTest, ATooShortNickIsNotSent)
{
    signIn();
    // Counted after trimming: "ab" has 2 letters and the least is 3, though six characters were
    // typed.
    PopUpSendMessage::buyNick(u"  ab  "_s);
    EXPECT_EQ(shown(), notice("nickname_can_not_be_shorter_3_characters"_key));
    EXPECT_EQ(server().count("buyNick"), 0);
    EXPECT_EQ(me().nick(), u"Алиса"_s);
}

TEST_F(ComposerTest, APurchaseDoublesThePriceUpToItsCap)
{
    // Each point holds the price before and after. 5001 would double to 10002 and is held at
    // 10000, 0 stays 0, and INT_MAX would overflow an int if doubled before the cap is applied.
    for (const QPoint price : {QPoint(0, 0), QPoint(300, 600), QPoint(5001, 10'000), QPoint(INT_MAX, 10'000)}) {
        signIn({{"nickPrice", price.x()}});
        buy(u"Neo"_s);
        server().reply("buyNick", 5);
        EXPECT_EQ(me().changeNickPrice(), price.y());
        EXPECT_EQ(me().nick(), "Neo");
        EXPECT_EQ(shown(), "");
    }
}

TEST_F(ComposerTest, ARefusalPutsBackTheLastNickThatTheServerConfirmed)
{
    signIn();
    const auto nickAfter = [this](const Value &first, const Value &second) {
        buy(u"First"_s);
        // Two purchases are open at once, and the reference lets the older one be answered first.
        ScriptedConnection::Call &earlier = server().last("buyNick");
        buy(u"Second"_s);
        earlier.reply(first);
        server().reply("buyNick", second);
        return me().nick();
    };
    // The calls build on each other, so their order matters. A reply that makes no sense counts as
    // a refusal, and with both refused the original nick returns. In the last call First is
    // confirmed before Second is refused, so First is what comes back.
    EXPECT_EQ(nickAfter(3, "nonsense"), u"Алиса"_s);
    EXPECT_EQ(nickAfter(3, 5), "Second");
    EXPECT_EQ(nickAfter(5, 2), "First");

    buy(u"Third"_s);
    // A nick set by the server while a purchase is open becomes the confirmed one, so the refusal
    // that follows must not bring back First.
    server().send("onChangeNick", myId, "Imposed", 100);
    server().reply("buyNick", 2);
    EXPECT_EQ(me().nick(), "Imposed");
}

TEST_F(ComposerTest, Gallery)
{
    signIn({{"nickPrice", 10'000}});
    showInGallery(u"composer"_s, [] { app().chatClickHandler(); });
}

} // namespace
