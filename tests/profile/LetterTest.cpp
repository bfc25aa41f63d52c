/*
 * Checks how letters are written and read: cutting the title, what sendMail carries, what a
 * refusal shows, and how a received body is laid out and bounded. writeTo() and read() put up a
 * fresh popup and return a reference to it. The popuper keeps that popup alive, so the reference
 * is good only while the popup is held there. A reader asks for its body when it is shown, and a
 * test answers that request before it looks at the text or replies.
 */
#include "app_support/Menu.h"
#include "profile/ProfileTest.h"
#include "profile/mail/QXPopUpWriteMail.h"
#include "profile/mail/QXpopUpReadMail.h"

namespace {

class LetterTest : public ProfileTest
{
protected:
    // Popups left by an earlier round of a loop are cleared first. The menu choice must then open
    // the writing popup at once, because current() is dereferenced straight away.
    static QXPopUpWriteMail &writeTo(const QString &nick)
    {
        popuper().hideAll();
        chooseInMenu(user(nick), "write_a_letter"_key);
        return *current<QXPopUpWriteMail>();
    }

    static QXpopUpReadMail &read()
    {
        const auto reader = makeShared<QXpopUpReadMail>();
        reader->setMail(QXMailModel::createFromFMS(letter("Тема", 1000), "m1"));
        popuper().show(reader);
        return *reader;
    }

    const QString borisId = records::idOf("Борис");
};

TEST_F(LetterTest, TheTitleSharesFiftyCharactersWithTheNick)
{
    const auto letters = [](int count) { return QString(count, u'я'); };
    // The text is trimmed and may take 50 minus the nick's length in UTF-16 units, dots included.
    // A nick of 10 leaves 40, so 41 letters become 37 and "...". An emoji takes two units and is
    // not split: after 36 letters the cut at 37 would halve it, so it is dropped, while after 35
    // it just fits. With 47 taken, three letters fit and four leave just the dots, as does a nick
    // longer than 50.
    const struct {
        int nickLength;
        QString text;
        QString title;
    } cases[]{
        {10, " \n" + letters(40) + "\t", letters(40)},
        {10, letters(41), letters(37) + "..."},
        {10, letters(36) + "😀😀😀", letters(36) + "..."},
        {10, letters(35) + "😀😀😀", letters(35) + "😀..."},
        {47, letters(3), letters(3)},
        {47, letters(4), "..."},
        {60, letters(1), "..."},
    };
    for (const auto &row : cases)
        EXPECT_EQ(writeTo(QString(row.nickLength, u'н')).cropStr(row.text), row.title);
}

TEST_F(LetterTest, ANewLetterGoesOutAsTypedAndAReplyTrimmedWithEmoticonCodes)
{
    // Works for both popups, since they name their input and button alike. Sending must leave no
    // popup behind.
    const auto send = [this] {
        window().tap("input");
        window().type(" Привет :) ");
        window().tap("sendBut");
        EXPECT_EQ(shown(), "");
        return server().last("sendMail").arguments;
    };

    writeTo("Борис");
    // The arguments are the recipient, the title and the body. A title drawn from the text is
    // trimmed but keeps ":)", whereas in a reply the body is trimmed too and its emoticon becomes
    // a code.
    EXPECT_EQ(send(), Value::list({borisId, "Привет :)", " Привет :) "}));
    read();
    // The reply field does not exist until the body has arrived, so this must come before the
    // second send().
    server().reply("getMailBody", "Текст");
    EXPECT_EQ(send(), Value::list({borisId, "Привет :)", "Привет *smile*"}));
}

TEST_F(LetterTest, ABlankLetterIsRefusedAndItsPopupComesBack)
{
    writeTo("Борис").send(" \n\t");

    EXPECT_EQ(shown(), notice("it_is_unable_to_send_empty_message"_key));
    EXPECT_EQ(server().count("sendMail"), 0);
    // Hiding the notice uncovers the same kind of popup again, so the user can go on writing.
    popuper().hide();
    EXPECT_EQ(shown(), "QXPopUpWriteMail");
}

TEST_F(LetterTest, RefusalsAreShownAfterThePopupHasGone)
{
    // Null, false-like values and 1 all mean too few coins, and true counts as 1. Code 3 and an
    // empty record bring no notice.
    const QList<std::pair<Value, QString>> outcomes{
        {1, noCoinsNotice()},  {true, noCoinsNotice()}, {{}, noCoinsNotice()},
        {0, noCoinsNotice()},  {"", noCoinsNotice()},   {2, notice("you_cant_write_messages_when_banned"_key)},
        {8, guestNotice()},    {9, guestNotice()},      {3, ""},
        {Value::record(), ""},
    };
    for (const auto &[reply, expected] : outcomes) {
        writeTo("Борис").send("Привет");
        // Lets pending events run before the reply arrives, so that shown() speaks of the outcome
        // and not of the writing popup.
        flushEvents();
        server().reply("sendMail", reply);
        EXPECT_EQ(shown(), expected) << reply;
    }
}

TEST_F(LetterTest, TheBodyIsOnePlainParagraphThatKeepsItsLinesAndTheReplyWaitsForIt)
{
    QXpopUpReadMail &reader = read();
    EXPECT_EQ(server().last("getMailBody").arguments, Value::list({"m1"}));
    EXPECT_FALSE(window().find("input"));
    EXPECT_FALSE(window().find("sendBut"));

    const QString body = u"<b>Раз</b>\nдва\r\nтри\tчетыре\u2029\rпять"_s;
    server().reply("getMailBody", body);
    EXPECT_EQ(reader.mail()->message(), body);
    // Tags stay literal text, the tab is dropped, and "\n", "\r\n", U+2029 and a lone "\r" each
    // become one line separator. The last two stand side by side and give two separators. A space
    // leads the paragraph.
    EXPECT_EQ(reader.body()->plainLines(), QStringList{u" <b>Раз</b>\u2028два\u2028тричетыре\u2028\u2028пять"_s});
    EXPECT_TRUE(window().find("input"));

    QXpopUpReadMail &withoutBody = read();
    // A null body still counts as an answer: the text is blank, yet the reader reaches the same
    // state as with a long letter.
    server().reply("getMailBody", Value::null());
    EXPECT_EQ(withoutBody.body()->plainLines().join("").trimmed(), "");
    EXPECT_EQ(withoutBody.state(), QXpopUpReadMail::Long);
}

TEST_F(LetterTest, AnOverlongBodyIsCutAndMarked)
{
    QXpopUpReadMail &reader = read();
    server().reply("getMailBody", QString(16'000'000, u'я'));

    // The ellipsis is counted within the limit.
    EXPECT_EQ(reader.mail()->message().size(), QXMailModel::maxMessageLength);
    EXPECT_TRUE(reader.mail()->message().endsWith(u'…'));
    EXPECT_EQ(reader.state(), QXpopUpReadMail::Long);
}

TEST_F(LetterTest, ALetterIsBoundedAsAWholeHoweverItsLinesRun)
{
    const QString a(5000, u'а'), b(5000, u'б'), c(19'000, u'в');
    const QChar lineBreak = QChar::LineSeparator;
    // The bound covers the whole body, not one line: 10,001 and 19,000 units pass untouched. The
    // last body has 29,002 and keeps 19,999, which is 10,002 for the first two lines with their
    // separators and 9,997 of the third.
    for (const auto &[body, shown] : {
             std::pair{a, u' ' + a},
             {a + u'\n' + b, u' ' + a + lineBreak + b},
             {c, u' ' + c},
             {a + u'\n' + b + u'\n' + c, u' ' + (a + lineBreak + b + lineBreak + c).left(19'999) + u'…'},
         }) {
        QXpopUpReadMail &reader = read();
        server().reply("getMailBody", body);
        const QStringList lines = reader.body()->plainLines();
        ASSERT_EQ(lines.size(), 1);
        // Compared inside EXPECT_TRUE so that a failure prints two sizes and not thousands of
        // letters.
        EXPECT_TRUE(lines.front() == shown) << lines.front().size() << " units shown of " << shown.size();
    }
}

} // namespace
