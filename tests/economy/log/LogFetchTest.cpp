/*
 * Follows a log from the signed ticket through the collector's HTTP answer to the lines on a page.
 * The chat server grants the ticket, its fields are posted to the collector, the body is cut into
 * lines, and the users named in them are resolved before the page stops loading. Further tests let
 * answers overlap, fail or come too late, holding on to single requests to choose the order.
 */
#include "economy/log/LogTest.h"
#include "economy/log/PopUpLog.h"

namespace {

using LogFetchTest = LogTest;

TEST_F(LogFetchTest, TheTicketIsPostedToTheCollectorWhoseAddressIsAFolderWithOrWithoutItsSlash)
{
    for (const QString &collector : {u"http://logs.test/"_s, u"http://logs.test"_s}) {
        launchConfig.logCollectorUrl = collector;
        // The collector's address is set before this call, so that the new app starts with it.
        restart();
        app().getLog(boris, "logins", [](const QStringList &) {});
        EXPECT_EQ(server().last("getLogSig").arguments, Value::list({boris, "logins"}));

        server().reply("getLogSig", Value::record({{"user", boris}, {"expires", 1'709'629'620'000}}));
        const ScriptedHttp::Request &request = platform.http().requests.back();
        EXPECT_EQ(request.url, QUrl("http://logs.test/get"));
        // The ticket's numeric expiry must be posted as plain digits, not in exponent form such as
        // 1.7e+12.
        EXPECT_EQ(request.form, (Http::Form{{"user", boris}, {"expires", stamp}}));
    }
}

TEST_F(LogFetchTest, TheTitleKeepsTheOwnersDirectionMarksToTheNick)
{
    open<PopUpLog>({}, user(u"\u202Eevil"_s));
    // U+202C ends the override that the nick opens, and U+2068 with U+2069 isolates the nick, so
    // the rest of the title keeps its direction.
    EXPECT_TRUE(window().shows(u"%1: \u2068\u202Eevil\u202C\u2069"_s.arg(notice("logs_title"_key))));
}

TEST_F(LogFetchTest, TheAnswerIsCutIntoLines)
{
    // Only "\r\n" parts lines. An empty body has no lines, but a trailing separator leaves an
    // empty last one. One leading tab is dropped from each line, and each invalid UTF-8 byte
    // becomes U+FFFD.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"", {}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\r\n", {"a\nb", ""}},
        {"\ta\tb\r\n\t\tc", {"a\tb", "\tc"}},
        {"a\xff\xd0\r\nб", {u"a\uFFFD\uFFFD"_s, "б"}},
    };
    for (const auto &[body, lines] : cases) {
        // Collects every delivery, so the comparison also fails if the callback runs twice or not
        // at all.
        QList<QStringList> delivered;
        app().getLog(boris, "logs", [&](const QStringList &list) { delivered.append(list); });
        grantTicket().answer(body);
        EXPECT_EQ(delivered, QList<QStringList>{lines}) << body.toStdString();
    }
}

TEST_F(LogFetchTest, OfAnAnswerLongerThanAPageComeItsNewestLinesAndAnOverlongOneIsCut)
{
    // 2500 lines, newest first: the long one, then 1 to 2499. The 2000 kept end with "1999", and
    // the long one comes to 4000 characters, 3999 letters and the ellipsis.
    QByteArrayList body{QByteArray("\t") + QByteArray("ы").repeated(5000)};
    for (int line = 1; line < 2500; ++line)
        body.append(QByteArray::number(line));
    QStringList delivered;
    app().getLog(boris, "logs", [&](const QStringList &list) { delivered = list; });
    grantTicket().answer(body.join("\r\n"));

    ASSERT_EQ(delivered.size(), 2000);
    EXPECT_TRUE(delivered.first() == u"ы"_s.repeated(3999) + u"…"_s) << "the tab and the end are cut off";
    EXPECT_EQ(delivered.last(), "1999");
}

TEST_F(LogFetchTest, ARefusedTicketOrAFailingCollectorGivesTheEmptyLog)
{
    const auto popup = open<PopUpLog>();
    const size_t requestsBefore = platform.http().requests.size();
    server().reply("getLogSig", false);
    EXPECT_EQ(platform.http().requests.size(), requestsBefore);
    // Even with no lines the page asks for users, with an empty record, and goes on loading until
    // that is answered.
    EXPECT_EQ(server().last("getChatUsers").arguments, Value::list({Value::record()}));
    EXPECT_TRUE(window().shows("Загрузка..."));
    resolveUsers();
    EXPECT_FALSE(window().shows("Загрузка..."));

    popup->setSelected("reals");
    grantTicket().fail();
    resolveUsers();
    EXPECT_FALSE(page().loading());
    EXPECT_EQ(drawn(), QStringList());
    EXPECT_EQ(shown(), "PopUpLog");
}

TEST_F(LogFetchTest, OverlappingFetchesEachReachTheirOwnPageAndAreNotRepeated)
{
    open<PopUpLog>();
    // Held while more requests are added, so the container behind it must not move its elements as
    // it grows.
    ScriptedHttp::Request &money = grantTicket();
    QStringList asked{server().last("getLogSig").arguments[1].toText()};
    for (const char *tab : {"logins", "realsOut", "reals"}) {
        window().tap(tab);
        asked.append(server().last("getLogSig").arguments[1].toText());
    }
    EXPECT_EQ(asked, (QStringList{"logs", "logins", "log_reals_out", "log_reals"}));

    ScriptedHttp::Request &reals = grantTicket();
    // Answers the hidden money page while "reals" is selected; its text must not appear in the
    // visible tab.
    money.answer("coins");
    resolveUsers();
    reals.answer("reals");
    resolveUsers();
    EXPECT_EQ(window().property("tArea", "visibleText").toString().trimmed(), "reals");

    window().tap("money");
    app().showSystemPopUp("cover");
    popuper().hide();
    EXPECT_EQ(window().property("tArea", "visibleText").toString().trimmed(), "coins");
    // One ticket for each of the four tabs: neither returning to a tab nor uncovering the popup
    // fetches again.
    EXPECT_EQ(server().count("getLogSig"), 4);
}

TEST_F(LogFetchTest, AnswersForAClosedViewerAreDropped)
{
    open<PopUpLog>();
    grantTicket().answer("first");
    current<PopUpLog>()->setSelected("reals");
    ScriptedHttp::Request &second = grantTicket();
    // The test keeps no pointer to the popup, which would hold it alive. A null here proves that
    // the page is gone before the late answers arrive.
    const QPointer<LogPage> lastPage = &page();
    popuper().hide();
    ASSERT_TRUE(waitUntil([&] { return lastPage.isNull(); }));
    flushEvents();

    resolveUsers();
    second.answer("second");
    // The one request came from the first answer; the second, arriving after the page's end, asked
    // for nobody.
    EXPECT_EQ(server().count("getChatUsers"), 1);
}

} // namespace
