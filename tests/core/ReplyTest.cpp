/*
 * Checks how tables of reply handlers turn a server result into actions, first by calling a
 * Handler directly and then through the connector and the test server. A table is a list of rows,
 * each with a condition and one or more actions, and the tests read its effect from a trace
 * string, a counter or the popup on show. Two tests cover replies that arrive after the object
 * they concern has closed or been destroyed.
 */
#include "app_support/AppTest.h"
#include "core/translator/QXTranslator.h"
#include "ui/popup/PopUpSystem.h"

namespace {

using namespace reply;
using ReplyTest = AppTest;

TEST_F(ReplyTest, RowsRunInTheirOrder)
{
    enum class Result { Done = 2 };
    QString trace;
    const auto note = [&trace](char letter) { return [&trace, letter] { trace += QLatin1Char(letter); }; };
    // The fallback row stands second on purpose: it may run only when no specific row matches,
    // wherever it is listed. So 2 gives "<ab>", while 103 matches no code and gives "<103>".
    const Handler table{
        {always, note('<')},
        {otherwise, [&trace](const Value &result) { trace += result.toText(); }},
        {Result::Done, note('a'), note('b')},
        {{8, 9}, note('g')},
        {always, note('>')},
    };

    // Codes match after conversion to an integer: the text "8" reaches the {8, 9} row and 2.9
    // counts as Done.
    for (const Value &result : ValueList{2, 9, "8", 2.9, 103})
        table(result);
    EXPECT_EQ(trace, "<ab><g><g><ab><103>");
}

TEST_F(ReplyTest, TheSharedOutcomesOpenTheirPopups)
{
    const Handler table{
        {1, guest}, {2, noCoins}, {3, noCoinsFor("owner"_key)}, {4, noAdmin}, {5, noClones}, {6, text("legend"_key)},
    };
    // The index is the code sent. Codes 0 and 7 have no row and must open nothing.
    const QStringList expected{
        "",
        guestNotice(),
        noCoinsNotice(),
        noCoinsNotice("owner"_key),
        notice("you_are_not_admin"_key),
        notice("clones_cant_vote"_key),
        notice("legend"_key),
        "",
    };
    for (int code = 0; code < expected.size(); ++code) {
        popuper().hideAll();
        table(code);
        EXPECT_EQ(shown(), expected[code]) << code;
    }
}

TEST_F(ReplyTest, AReplyStillActsAfterItsPopupHasClosedAndSparesTheCurrentOne)
{
    const QPointer<PopUpSystem> popup = popuper().open<PopUpSystem>(u"asking"_s).get();
    QString heard;
    // The pending call keeps the hidden popup alive, so its text can still be read when the reply
    // comes. It is gone only once the events after the reply have been handled.
    app().connector().call("ask", {{1, closes(popup), keep(popup.data(), [&] { heard = popup->text(); })}});
    popuper().hide();
    flushEvents();
    app().showGuest();

    server().reply("ask", 1);
    EXPECT_EQ(heard, "asking");
    EXPECT_EQ(shown(), guestNotice());
    flushEvents();
    EXPECT_FALSE(popup);
}

TEST_F(ReplyTest, AReplyForADestroyedObjectIsSkipped)
{
    struct Page : QObject {
        void onList(const Value &list) { *sizes += int(list.size()); }
        int *sizes = nullptr;
    };
    int sizes = 0;
    auto page = std::make_unique<Page>();
    page->sizes = &sizes;
    const Handler onList = ifAlive(page.get(), &Page::onList);

    onList(Value::list({1, 2}));
    page.reset();
    onList(Value::list({3}));
    EXPECT_EQ(sizes, 2);
}

TEST_F(ReplyTest, TheAnswerToAQuestIsReadFromItsErrorField)
{
    // Only the error field of a record counts, so a bare 4 opens nothing although error 4 does.
    // The wait is in seconds: 300 becomes 5 minutes.
    const std::pair<Value, QString> cases[] = {
        {Value::record({{"error", 1}, {"time", 300}}), notice("you_can_reply_only_through"_key) + " 5 минут"},
        {Value::record({{"error", 4}}), notice("you_cant_answer_questions_until_ban"_key)},
        {Value::record({{"error", 22}}), guestNotice()},
        {4, ""},
    };
    for (const auto &[result, expected] : cases) {
        popuper().hideAll();
        app().connector().quest(1, u"да"_s);
        server().reply("quest", result);
        EXPECT_EQ(shown(), expected);
    }
}

} // namespace
