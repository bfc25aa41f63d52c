/*
 * Checks what server callbacks do to the chat, the user and the clock. Each test sends callbacks
 * by hand and compares the lines of a room or the state of the user afterwards. The fixture signs
 * in "Алиса" and opens two rooms, of which "-1" is the one shown and "1" stays behind it, so a
 * test can tell where a line went.
 */
#include "app_support/ChatTest.h"
#include "tv/tvchannels/TVChannels.h"
#include "utils/TimeUtils.h"

namespace {

class ChatCallbacksTest : public ChatTest
{
protected:
    ChatCallbacksTest()
    {
        signIn();
        openRoom("-1");
        openRoom("1");
    }

    const Value alice = records::user("Алиса");
    const Value boris = records::user("Борис");
    const Value vera = records::user("Вера");
};

TEST_F(ChatCallbacksTest, OnlyAUsableTimeSetsTheServerClock)
{
    // A line for a room without a tab still sets the clock. The missing, null, text and infinite
    // times that follow must leave it at 5000.
    say("no tab", "hi", {{"time", 5000}});
    for (const Value &time : {Value(), Value::null(), Value("soon"), Value(qInf())})
        say("-1", "hi", {{"time", time}});
    EXPECT_EQ(TimeUtils::serverTime(), 5000);
}

TEST_F(ChatCallbacksTest, LinesThatConcernTheUserGoToTheRoomShown)
{
    // Every line is sent to room "1"; `true` means that it must turn up in "-1" instead. A private
    // line to the user moves and a plain one does not, and type 3 moves for "Алиса" but not for
    // "Вера".
    const QList<std::pair<Value, bool>> cases{
        {line("", {{"to", alice}, {"priv", true}}), true},  {line("", {{"to", alice}}), false},
        {line("", {{"to", alice}, {"msgType", 3}}), true},  {line("", {{"from", alice}, {"msgType", 20}}), true},
        {line("", {{"to", alice}, {"msgType", 23}}), true}, {line("", {{"to", vera}, {"msgType", 3}}), false},
        {line("", {{"to", alice}, {"msgType", 6}}), false},
    };
    for (const auto &[record, isMoved] : cases) {
        const QString target = isMoved ? "-1" : "1";
        const qsizetype before = lines(target).size();
        server().send("addMessage", "1", record);
        EXPECT_EQ(lines(target).size(), before + 1) << record;
    }
}

TEST_F(ChatCallbacksTest, RealsBetweenOthersGoToTheRecipientsRoom)
{
    const QString verasRoom = records::idOf("Вера");
    openRoom(verasRoom);

    // The user's own gift lands in the room shown, although the recipient has a room open. The
    // count of 1 in that room at the end proves that only the second gift went there.
    server().send("onSendReals", 5, alice, vera);
    EXPECT_EQ(shownLines().size(), 1);
    server().send("onSendReals", 5, boris, vera);
    EXPECT_EQ(lines(verasRoom).size(), 1);
}

TEST_F(ChatCallbacksTest, ANewNickReachesTheMembersButNotOldLines)
{
    const QString id = records::idOf("Борис");
    const auto room = openRoom(id, {line("hi")}, {boris});

    // The member and the room's title follow the new nick, while the line already in the room
    // keeps "Борис". The user's own nick changes only when the id is theirs, and the price then
    // comes from the last argument.
    server().send("onChangeNick", id, "Боб", 200);
    EXPECT_EQ(room->users()[id]->nick(), "Боб");
    EXPECT_EQ(room->title(), "Боб");
    EXPECT_EQ(lines(id), QStringList{"Борис hi"});
    EXPECT_EQ(me().nick(), "Алиса");

    server().send("onChangeNick", myId, "Лиса", 400);
    EXPECT_EQ(me().nick(), "Лиса");
    EXPECT_EQ(me().changeNickPrice(), 400);
}

TEST_F(ChatCallbacksTest, SystemLinesNameTheirUsers)
{
    // The same login is sent before, during and after the friendship, and only the middle one
    // gives a line. Adding and removing the friend give none.
    server().send("friendLogIn", boris);
    server().send("addFriend", boris);
    server().send("friendLogIn", boris);
    server().send("removeFriend", boris["id"]);
    server().send("friendLogIn", boris);
    server().send("unban", vera);
    server().send("unbanEnemy", boris, vera);
    app().onBuyVIP(2);

    EXPECT_EQ(shownLines(),
              (QStringList{"Ваш друг Борис заходит в чат", "Вы на свободе! Скажите спасибо: залог вносит Вера",
                           "Борис выходит на свободу: залог вносит Вера", "Вам присвоен VIP-статус на 30 дней."}));
}

TEST_F(ChatCallbacksTest, AShowOnAnOpenChannelIsAnnouncedWithinAMinute)
{
    // Channel "2" is of level 1, "3" of level 2, and "9" does not exist. Only the first is
    // announced, yet the second still gets its new show title.
    server().send("startShow", "Футбол", "2");
    server().send("startShow", "Премьера", "3");
    server().send("startShow", "Нигде", "9");
    // Nothing may appear in the first 99 ms. The second step brings the total to 60,100 ms, by
    // which time the line must be there.
    advance(99ms);
    EXPECT_TRUE(shownLines().isEmpty());

    advance(1min + 1ms);
    EXPECT_EQ(shownLines(), QStringList{"Начинается \"Футбол\" на канале ►Спорт"});
    EXPECT_EQ(app().tvChannels().getChannel("3")->showTitle(), "Премьера");
}

TEST_F(ChatCallbacksTest, ATipIsThankedForOnlyWhenItsChannelIsKnown)
{
    // The callback names only the giver and the sum. The first tip finds no channel and leaves no
    // line; after the import the second takes the show and channel titles from the imported
    // record.
    server().send("donateShow", boris, 50);
    app().tvChannels().importFMS(Value::record({{"1000000", records::channel("Шоу", {{"showTitle", "Вечер"}})}}));
    server().send("donateShow", boris, 12.5);

    EXPECT_EQ(shownLines(), QStringList{"Борис поблагодарил \"Вечер\" на канале ►Шоу и оставил 12.5 руб. на чай"});
}

TEST_F(ChatCallbacksTest, MailNoticesSetTheUnreadCount)
{
    // The count is taken from the callback and not added up: one notice gives 3, and one removal
    // gives 2.
    server().send("onAddMail", Value::record(), 3, "m1");
    EXPECT_EQ(me().mailCount(), 3);
    server().send("onRemoveMail", "m1", 2);
    EXPECT_EQ(me().mailCount(), 2);
}

TEST_F(ChatCallbacksTest, ARoomWithoutAnIdGetsNoTab)
{
    const QXChatRoom *shown = chat().currentRoom();
    // A null room, one without an id and one with an empty id. The two tabs below are those of the
    // fixture.
    for (const Value &room : {Value::null(), Value::record({{"title", "?"}}), Value::record({{"id", ""}})})
        server().send("addChatRoom", room, Value::list({}));
    EXPECT_EQ(chat().bar().tabs().size(), 2U);
    EXPECT_EQ(chat().currentRoom(), shown);
}

} // namespace
