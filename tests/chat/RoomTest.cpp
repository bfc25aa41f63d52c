/*
 * Checks what a room does with the lines and members it is given: which lines it keeps, cuts,
 * hides or replaces, who gets the delete link, and what survives closing and reopening. Most tests
 * push records into room -1 with say() or server().send() and compare the plain text of the
 * result. Rights are read when a line arrives, so tests that change the viewer's role do so before
 * the line that depends on it.
 */
#include "app_support/ChatTest.h"
#include "ui/richtext/RichBlock.h"

#include <QSignalSpy>
#include <QTextDocument>

namespace {

class RoomTest : public ChatTest
{
protected:
    // The member initialisers run before this body, so the room is opened first and the sign-in
    // finds it already there.
    RoomTest() { signIn(); }

    // Needs a flow with at least one paragraph, since back() on an empty container is undefined.
    const RichParagraph &lastLine() const { return *room->flow().paragraphs().back(); }

    const Value alice = records::user("Алиса");
    const Value vera = records::user("Вера");
    const std::shared_ptr<QXChatRoom> room = openRoom("-1");
};

TEST_F(RoomTest, KeepsTheLatestHundredLines)
{
    for (int number = 1; number <= 101; ++number)
        say("-1", QString::number(number));

    // With 101 lines the oldest goes, so the first one left is number 2.
    EXPECT_EQ(shownLines().size(), 100);
    EXPECT_EQ(shownLines().first(), "Борис 2");
}

TEST_F(RoomTest, AnOverlongLineAndItsNickAreCutAndMarked)
{
    const QString nick = u"Б"_s.repeated(500);
    say("-1", u"я"_s.repeated(5000), {{"from", records::user(nick)}});
    const QString shown = shownLines().last();
    // The ellipsis counts towards each limit: 99 letters and the mark make 100 for the nick, 1999
    // and the mark make 2000 for the text. A failure prints the length in place of some two
    // thousand letters.
    EXPECT_TRUE(shown == nick.left(99) + u"… "_s + u"я"_s.repeated(1999) + u"…"_s) << shown.size() << " units";
}

TEST_F(RoomTest, APrivateLineIsForItsTwoPartiesAndAdministrators)
{
    say("-1", "hidden", {{"priv", true}, {"to", vera}});
    say("-1", "to me", {{"priv", true}, {"to", alice}});
    say("-1", "mine", {{"priv", true}, {"to", vera}, {"from", alice}});
    // Becoming an administrator does not bring back "hidden": it was turned away on arrival, and
    // the change affects the lines that follow.
    signInAsAdmin();
    say("-1", "overheard", {{"priv", true}, {"to", vera}});

    EXPECT_EQ(shownLines(), (QStringList{"Борис пишет участнику Алиса to me", "Алиса пишет участнику Вера mine",
                                         "Борис пишет участнику Вера overheard"}));
}

TEST_F(RoomTest, AGuestIsNotTheSenderOfEveryLineWithoutAnId)
{
    restart();
    openRoom("-1");
    // Neither the guest nor this sender has an id. Comparing two empty ids as equal would make the
    // guest a party to the private line and show it. The room member still points to the room from
    // before restart(), so the check goes through shownLines().
    say("-1", "secret", {{"priv", true}, {"from", Value::record()}, {"to", vera}});
    EXPECT_TRUE(shownLines().isEmpty());
}

TEST_F(RoomTest, CountsOpenQuizQuestionsEvenWhenUnseen)
{
    // Type 10 opens a question and type 11 closes one: 2 - 1 = 1. The private question is not
    // shown to this viewer but has to be counted, otherwise the total would be 0.
    say("-1", "", {{"msgType", 10}, {"priv", true}});
    say("-1", "", {{"msgType", 10}});
    say("-1", "", {{"msgType", 11}});
    EXPECT_EQ(room->questCount(), 1);
}

TEST_F(RoomTest, TheDeleteLinkIsForSeniorModeratorsOnOthersPublicLines)
{
    // Looks at the last line in the room, so the line just said must be one the viewer gets to
    // see. If it were turned away, the answer would be about the line before it.
    const auto hasLink = [this](records::Fields fields = {}) {
        say("-1", "hi", fields);
        return lastLine().plainText().endsWith(u"˟");
    };
    // The unary plus turns the enumerators into int, so that the list has one element type
    // together with 0.
    for (const int level : {0, +Moder::temp, +Moder::perm, +Moder::sherif}) {
        makeModerator(myId, level);
        EXPECT_EQ(hasLink(), level >= Moder::perm) << level;
    }

    // The loop ends with the highest rank, which grants the link by itself. Level 0 makes sure
    // that the link below comes from being an administrator.
    makeModerator(myId, 0);
    signInAsAdmin();
    EXPECT_TRUE(hasLink());
    EXPECT_TRUE(hasLink({{"msgType", 8}}));
    EXPECT_FALSE(hasLink({{"from", alice}}));
    EXPECT_FALSE(hasLink({{"priv", true}}));
    EXPECT_FALSE(hasLink({{"msgType", 16}}));
}

TEST_F(RoomTest, ALineCutAtItsLimitKeepsItsDeleteLink)
{
    init.extra.set(u"tvchannels"_s, Value::record({{"1", records::channel(QString(500, u'т'))}}));
    sendInit();
    const auto shownRoom = openRoom("-1");
    signInAsAdmin();
    // The typed text is within its own limit, but each five-character code unfolds into a long
    // channel title, so the paragraph overflows and is cut.
    say("-1", u"в*c1*"_s.repeated(QXChatMessage::maxTextLength / 5));

    const RichParagraph &line = *shownRoom->flow().paragraphs().back();
    EXPECT_TRUE(line.plainText().endsWith(u"…\u00A0˟"_s)) << line.plainText().right(10).toStdString();
    // The three units beyond the limit are the ellipsis, the no-break space and the mark.
    EXPECT_LE(line.plainText().size(), RichParagraph::defaultLimit + 3);
    ASSERT_TRUE(tapLink(line));
    EXPECT_EQ(server().last("removeMessage").arguments, Value::list({"-1", line.id}));
}

TEST_F(RoomTest, TheDeleteMarksOwnTextHoldsItToTheLastWordAtEveryWidth)
{
    signInAsAdmin();
    say("-1", u"слово слово слово слово слово слово слово"_s);
    // On black neither the words nor the mark need a backing; on the others a backing begins or ends at the mark.
    for (const QColor ground : {QColor(Qt::black), QColor(Qt::white), QColor(0x12151c)}) {
        QTextDocument document;
        QTextCursor cursor(&document);
        RichBlock block(room->flow().paragraphs().back(), cursor, ground);
        const QString text = block.textBlock().text();
        const int mark = int(text.size()) - 1;
        // Each word ends in "о", so its last occurrence is the last letter before the mark.
        const int lastLetter = int(text.lastIndexOf(u'о'));
        for (int width = 100; width <= 400; width += 2) {
            block.layOut(width);
            const QTextLayout &layout = *block.textBlock().layout();
            // If the text could break between word and mark, some width in this range would put
            // the mark alone on the next line.
            EXPECT_EQ(layout.lineForTextPosition(mark).lineNumber(),
                      layout.lineForTextPosition(lastLetter).lineNumber())
                << "at a width of " << width << " on " << qPrintable(ground.name());
        }
    }
}

TEST_F(RoomTest, TheDeleteLinkAsksOnceAndTellsOfARefusal)
{
    signInAsAdmin();
    const QList<std::pair<int, QString>> replies{
        {0, ""}, {1, notice("you_are_not_admin"_key)}, {2, notice("remove_message_error"_key)}};
    for (const auto &[code, outcome] : replies) {
        say("-1", "hi", {{"time", 1'709'629'620'123}});
        // The second tap comes before the reply and must not send again, which the count after the
        // loop confirms: six taps, three requests.
        tapLink(lastLine());
        tapLink(lastLine());
        EXPECT_EQ(server().last("removeMessage").arguments, Value::list({"-1", "1709629620123"}));
        server().reply("removeMessage", code);
        EXPECT_EQ(shown(), outcome);
    }
    EXPECT_EQ(server().count("removeMessage"), replies.size());

    say("-1", "while down", {{"time", 1'709'629'620'124}});
    server().end();
    // A tap without a connection must not use up the link. The same line is tapped again once the
    // server accepts, and this time the request goes out.
    tapLink(lastLine());
    advance(5s);
    server().accept();
    tapLink(lastLine());
    EXPECT_EQ(server().last("removeMessage").arguments, Value::list({"-1", "1709629620124"}));
}

TEST_F(RoomTest, ARemovedLineLeavesANoticeInItsPlaceOnce)
{
    say("-1", "rude", {{"time", 5}});
    say("-1", "", {{"time", 6}, {"msgType", 4}});
    signInAsAdmin();
    say("-1", "", {{"time", 7}, {"msgType", 8}});
    app().addSystemMessage("timeless");

    // The removals name another room and still work on this one, so lines are found by id, which
    // is their time. The empty id must not match the system line, which has no time. The second
    // removal of 5 finds it already replaced, so the notice keeps the name Вера.
    for (const char *id : {"5", "6", "7", ""})
        server().send("removeMessage", "another room", id, vera);
    server().send("removeMessage", "-1", "5", alice);

    const QString removal = " — сообщение удалено модератором Вера";
    EXPECT_EQ(shownLines(), (QStringList{"Борис" + removal, removal, removal, "timeless"}));
}

TEST_F(RoomTest, AReopenedRoomAddsOnlyTheHistoryItHasNotSeen)
{
    const Value one = line("one");
    const Value two = line("two");
    openRoom("-1", {one});
    app().addSystemMessage("own");
    server().send("removeChatRoom", "-1");
    advance(5min);

    // The closed room is still held after 5 minutes, so "one" is recognised and the viewer's own
    // line is kept. A line with an infinite time is left out. After 5 minutes and 30 seconds the
    // room starts afresh with just the history given.
    openRoom("-1", {one, line("timeless", {{"time", qInf()}}), two});
    EXPECT_EQ(lines("-1"), (QStringList{"Борис one", "own", "Борис two"}));

    server().send("removeChatRoom", "-1");
    advance(5min + 30s);
    openRoom("-1", {two});
    EXPECT_EQ(shownLines(), QStringList{"Борис two"});
}

TEST_F(RoomTest, FollowsItsMembersButNeverListsTheUser)
{
    openRoom("-1", {}, {alice, vera});
    const QXUserPtr member = room->users().value(records::idOf("Вера"));
    // The spies start after the first members are in, so they count later changes alone: one for
    // Глеб coming and one for Вера leaving.
    const QSignalSpy added(room.get(), &QXChatRoom::userAdded);
    const QSignalSpy removed(room.get(), &QXChatRoom::userRemoved);

    // A known member is updated in place, so the pointer taken earlier shows the new money. The
    // viewer, a null user and a stranger change nothing but the count, which is the last argument.
    server().send("chatUserIn", "-1", records::user("Вера", {{"money", 7}}), 2);
    server().send("chatUserIn", "-1", alice, 2);
    server().send("chatUserIn", "-1", nullptr, 3);
    server().send("chatUserOut", "-1", "stranger", 9);
    EXPECT_EQ(room->users().values(), QList{member});
    EXPECT_EQ(member->money(), 7);
    EXPECT_EQ(room->count(), 9);

    server().send("chatUserIn", "-1", records::user("Глеб"), 3);
    server().send("chatUserOut", "-1", member->id(), 2);
    EXPECT_EQ(room->users().keys(), QList{records::idOf("Глеб")});
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(removed.count(), 1);
}

} // namespace
