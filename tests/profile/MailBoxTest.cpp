/*
 * Drives the mail tab of the user's own profile through its two requests, getNewMails on opening
 * and getMails for the whole box, and through onAddMail pushes. The fixture opens the tab before a
 * test body runs, so the first request is already waiting. An empty answer to it makes the box
 * send the second by itself; otherwise the "showAll" link does. The unread count lives in me(),
 * apart from the rows, and the two do not always change together.
 */
#include "profile/ProfileTest.h"
#include "profile/mail/BoxMails.h"

namespace {

class MailBoxTest : public ProfileTest
{
protected:
    // mails() is null until its tab has been chosen, so the dereference relies on the fixture
    // opening the profile on "mails".
    BoxMails &box() const { return *profile->mails(); }

    QStringList ids() const
    {
        QStringList ids;
        for (const auto &mail : box().provider()->rows())
            ids.append(mail->id());
        return ids;
    }

    const std::shared_ptr<PopUpMeUserInfo> profile = openProfile("mails");
    // The record's keys become the letters' ids. Being const, it is copied with Value(twoLetters)
    // wherever a test adds entries.
    const Value twoLetters = Value::record({{"old", letter("Старое", 1000)}, {"new", letter("<b>Новое</b>", 2000)}});
};

TEST_F(MailBoxTest, ALetterIsReadFromItsLongOrItsShortKeys)
{
    // An empty title gives way to "t" and a zero "ts" to "d". The number 7 becomes the id "7", and
    // the text "55" the time 55.
    const auto brief = QXMailModel::createFromFMS(Value::record(
        {{"id", 7}, {"u", records::user("Борис")}, {"title", ""}, {"t", "Тема"}, {"ts", 0}, {"d", "55"}}));
    EXPECT_EQ(brief->id(), "7");
    EXPECT_EQ(brief->user()->nick(), "Борис");
    EXPECT_EQ(brief->title(), "Тема");
    EXPECT_EQ(brief->timestamp(), 55);

    // A second import starts afresh: absent fields do not keep their old values, a time that is no
    // number becomes 0, and the id given as an argument wins over the record's.
    brief->importFMS(Value::record({{"id", 7}, {"ts", "soon"}}), "8");
    EXPECT_EQ(brief->id(), "8");
    EXPECT_EQ(brief->user()->nick(), notice("guest"_key));
    EXPECT_EQ(brief->title(), "");
    EXPECT_EQ(brief->timestamp(), 0);

    const QString overlong(16'000'000, u'я');
    brief->importFMS(Value::record({{"id", 7}, {"title", overlong}, {"message", overlong}}));
    EXPECT_EQ(brief->title().size(), QXMailModel::maxTitleLength);
    EXPECT_EQ(brief->message().size(), QXMailModel::maxMessageLength);
    EXPECT_TRUE(brief->title().endsWith(u'…') && brief->message().endsWith(u'…'));
}

TEST_F(MailBoxTest, NewLettersComeFirstAndTheLinkFetchesAll)
{
    server().reply("getNewMails", twoLetters);
    EXPECT_EQ(ids(), QStringList({"new", "old"}));
    EXPECT_TRUE(window().find("<b>Новое</b>"));
    EXPECT_EQ(server().count("getMails"), 0);

    window().tap("showAll");
    EXPECT_FALSE(window().find("list"));
    // The list is away while the request runs. The entry that is no record still gets a row, and
    // it sorts last because its time is 0.
    server().reply("getMails", Value(twoLetters).set("between", letter("Среднее", 1500)).set("broken", 5));
    EXPECT_EQ(ids(), QStringList({"new", "between", "old", "broken"}));
    EXPECT_EQ(box().numMails(), 4);
    EXPECT_FALSE(window().find("showAll"));
}

TEST_F(MailBoxTest, AnEmptyBoxSaysSoUntilALetterArrives)
{
    server().reply("getNewMails", Value::null());
    // No tap was needed for this request: the empty first answer caused it.
    server().reply("getMails", Value::record());
    EXPECT_TRUE(window().shows(notice("you_have_no_messages"_key)));

    server().send("onAddMail", letter("Первое", 1000), 1, "first");
    EXPECT_TRUE(window().find("Первое"));
    EXPECT_FALSE(window().shows(notice("you_have_no_messages"_key)));
}

TEST_F(MailBoxTest, AnArrivingLetterGoesOnTopOnlyWhileTheProfileIsCurrent)
{
    server().reply("getNewMails", twoLetters);
    // The tab may be another one, as long as this profile is the current popup. An arriving letter
    // is put on top without sorting, so "late" leads despite its time of 1. The other two arrive
    // while a popup covers the profile and after a second profile has replaced it, and they add no
    // row.
    profile->setSelected("info");
    server().send("onAddMail", letter("Запоздалое", 1), 3, "late");
    app().showSystemPopUp("Поверх");
    server().send("onAddMail", letter("Незамеченное", 3000), 4, "covered");
    openProfile();
    server().send("onAddMail", letter("Без страницы", 4000), 5, "unbuilt");

    EXPECT_EQ(ids(), QStringList({"late", "new", "old"}));
    // The count comes from the push itself, so it follows letters that got no row as well.
    EXPECT_EQ(me().mailCount(), 5);
}

TEST_F(MailBoxTest, ALetterThatTopsALongListComesIntoSight)
{
    Value letters;
    // The number serves as both id and time, so the row with id 99 is at the top until the fresh
    // letter arrives.
    for (int number = 0; number < 100; ++number)
        letters.set(QString::number(number), letter("Тема", number));
    server().reply("getNewMails", letters);
    const QRectF list = window().rectOf("list");

    server().send("onAddMail", letter("Свежее", 1000), 101, "fresh");
    EXPECT_EQ(window().rectOf("mail:fresh").top(), list.top());
}

TEST_F(MailBoxTest, OpeningALetterLowersTheUnreadCountOnceAndNeverBelowZero)
{
    server().reply("getNewMails", twoLetters);
    // The reader is hidden again so that the next tap reaches the list.
    const auto countAfterOpening = [this](const QString &title) {
        window().tap(title);
        EXPECT_EQ(shown(), "QXpopUpReadMail");
        popuper().hide();
        return me().mailCount();
    };

    me().setMailCount(2);
    EXPECT_EQ(countAfterOpening("Старое"), 1);
    // The letter is already read, so the count stays at 1, but its body is requested a second
    // time.
    EXPECT_EQ(countAfterOpening("Старое"), 1);
    EXPECT_EQ(server().count("getMailBody"), 2);
    me().setMailCount(0);
    EXPECT_EQ(countAfterOpening("<b>Новое</b>"), 0);
}

TEST_F(MailBoxTest, TheNewCountLeavesOutReadLettersAndTheUsersOwn)
{
    const auto newCount = [](int count) { return notice("mail_new_count"_key).arg(count); };
    // Of three letters one is read, which leaves 2. Opening "Старое" makes it 1, the user's own
    // reply adds nothing, and deleting "new" brings it to 0.
    server().reply("getNewMails", Value(twoLetters).set("seen", letter("Прочитанное", 500, {{"isRead", true}})));
    EXPECT_TRUE(window().shows(newCount(2)));

    window().tap("Старое");
    popuper().hide();
    server().send("onAddMail", letter("Мой ответ", 3000, {{"isMe", true}}), 1, "reply");
    EXPECT_TRUE(window().shows(newCount(1)));
    window().tap("delete:new", Pointer::Touch);
    EXPECT_TRUE(window().shows(newCount(0)));

    window().tap("showAll");
    server().reply("getMails", twoLetters);
    // Once the whole box has been loaded, the caption gives the total and no longer the new ones.
    EXPECT_TRUE(window().shows(notice("mail_all_count"_key).arg(2)));
}

TEST_F(MailBoxTest, AFingerDeletesALetterWithoutOpeningIt)
{
    me().setMailCount(2);
    server().reply("getNewMails", Value::record());
    server().reply("getMails", twoLetters);

    window().tap("delete:new", Pointer::Touch);
    EXPECT_EQ(server().last("removeMail").arguments, Value::list({"new"}));
    EXPECT_EQ(ids(), QStringList{"old"});
    EXPECT_EQ(box().numMails(), 1);
    // Deleting an unread letter does not lower the user's count.
    EXPECT_EQ(me().mailCount(), 2);
    EXPECT_EQ(shown(), "PopUpMeUserInfo");

    window().tap("delete:old", Pointer::Touch);
    // Emptying the box by deletion does not bring up the notice that an empty reply does.
    EXPECT_FALSE(window().shows(notice("you_have_no_messages"_key)));
}

TEST_F(MailBoxTest, ARequestThatCannotLeaveLeavesTheBoxAsItWas)
{
    server().reply("getNewMails", twoLetters);
    // With the connection ended, requests cannot be sent, and each action below must leave rows,
    // state and count unchanged.
    server().end();
    window().tap("showAll");
    EXPECT_TRUE(window().find("showAll"));
    EXPECT_EQ(box().state(), BoxMails::Normal);

    window().tap("delete:new", Pointer::Touch);
    // The inner parentheses stop the macro from taking the comma between the braces as an argument
    // separator.
    EXPECT_EQ(ids(), (QStringList{"new", "old"}));

    me().setMailCount(2);
    window().tap("Старое");
    EXPECT_EQ(shown(), "QXpopUpReadMail");
    EXPECT_EQ(me().mailCount(), 2);
    // Newest first puts "old" at index 1. Its popup opened, but without a request it is not marked
    // as read.
    EXPECT_FALSE(box().provider()->at(1)->isRead());
}

} // namespace
