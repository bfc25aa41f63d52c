/*
 * Turns raw tab-separated log lines into rich paragraphs of text, pictures and user links, and
 * checks the result. Most cases pass through a log popup with scripted answers, after which each
 * paragraph is flattened to a short sketch and compared with the expected one. Colours and picture
 * details are lost in a sketch, so one test compares the full elements. The tables that word the
 * actions are also asked directly, without a popup.
 */
#include "economy/log/LogTest.h"
#include "economy/log/PageLogLogin.h"
#include "economy/log/PageLogMoney.h"
#include "economy/log/PageLogReals.h"
#include "economy/log/PopUpLog.h"
#include "platform/LocaleIDs.h"

namespace {

class ActionLogTest : public LogTest
{
protected:
    using Cases = std::initializer_list<std::pair<QString, QString>>;

    /// Serves all the lines as one log. In a line "T" is the time stamp, and "@b" and "@v" refer to the known users.
    /// In what is expected "D" is the date, a picture is its first letters in angle brackets, and a link is in square
    /// ones.
    void expectDrawings(const QString &tab, Cases cases)
    {
        QStringList lines;
        // The ids go in first, then every capital T becomes the stamp, even inside a word. A case
        // may therefore hold no other T, and its expected text no D besides the date.
        for (const auto &each : cases)
            lines.append(withIds(each.first).replace(u'T', stamp));
        open<PopUpLog>(tab);
        serve(lines);

        const auto &paragraphs = page().flow()->paragraphs();
        // Guards the indexing below and requires one paragraph for each line, an empty line
        // included. A failure leaves only this helper, not the calling test.
        ASSERT_EQ(paragraphs.size(), cases.size());
        // EXPECT_EQ evaluates its arguments once, so index moves by one for each case.
        for (size_t index = 0; const auto &[line, expected] : cases)
            EXPECT_EQ(sketch(*paragraphs[index++]), withIds(expected).replace(u'D', date)) << line.toStdString();
    }

    QString withIds(QString text) const { return text.replace("@b", "u." + boris).replace("@v", "u." + vera); }

    static QString sketch(const RichParagraph &paragraph)
    {
        // Pieces are joined without a separator, so each space in an expectation belongs to a
        // span. "point_18x18" becomes "<po>", and of a link only the first span is kept.
        QString text;
        for (const RichElement &element : paragraph.elements()) {
            if (const auto *span = std::get_if<RichSpan>(&element))
                text += span->text;
            else if (const auto *picture = std::get_if<RichPicture>(&element))
                text += u'<' + picture->name.left(2) + u'>';
            else
                text += u'[' + std::get<RichLink>(element).spans.front().text + u']';
        }
        return text;
    }
};

TEST_F(ActionLogTest, AMoneyLineHasItsBalancesPicturesAndColours)
{
    open<PopUpLog>();
    // Nine fields: the stamp, five balances, the action, then the changes of points and
    // megaphones. The change 0 is drawn red and without a sign, 300 green and as "+300".
    serve({withIds(stamp + "\t900\t20\t7\t3\t1\t{38} @b\t0\t300")});

    const std::vector<RichElement> expected{
        RichSpan{date + " ", 0x000000},
        RichPicture{"point_18x18", 5, true},
        RichSpan{" 900 ", 0xB23F00},
        RichPicture{"megaphone_16x16", 3, true},
        RichSpan{" 20 ", 0xB23F00},
        RichPicture{"real_18x18", 5, true},
        RichSpan{" 7 ", 0xB23F00},
        RichPicture{"thumb_up", 2, true},
        RichSpan{" 3 ", 0xB23F00},
        RichPicture{"pet_chat_icon", 2, true},
        RichSpan{" 1 ", 0xB23F00},
        RichSpan{"подарок от пользователя ", 0x000000},
        RichLink{{{"Борис", 0x00CCFF}}},
        RichSpan{" ", 0x000000},
        RichPicture{"point_18x18", 5, true},
        RichSpan{" 0 ", 0xCC0000},
        RichPicture{"megaphone_16x16", 3, true},
        RichSpan{" +300 ", 0x336600},
    };
    EXPECT_TRUE(page().flow()->paragraphs().at(0)->elements() == expected) << drawn().at(0).toStdString();
}

TEST_F(ActionLogTest, TheCountOfAMoneyLinesFieldsSaysWhichAreChanges)
{
    // Holds the stamp, four balances and an empty fifth, which is not drawn. Adding "-5" makes
    // seven fields and "x\t5" eight, and there only the last is a change. From nine on the last
    // two are changes: in "x\t5\t" the second is empty and left out, and in "x\ty\t5\t-6" the
    // surplus field joins the action's text.
    const QString start = "T\t1\t2\t3\t4\t\t";
    const QString balances = "D <po> 1 <me> 2 <re> 3 <th> 4 ";
    expectDrawings("money", {
                                {start + "-5", balances + " <po> -5 "},
                                {start + "x\t5", balances + "x <po> +5 "},
                                {start + "x\t5\t", balances + "x <po> +5 "},
                                {start + "x\ty\t5\t-6", balances + "x\ty <po> +5 <me> -6 "},
                            });
}

TEST_F(ActionLogTest, ABrokenLineShowsWhatItHas)
{
    // A first field that is no number, or is "inf", makes the whole line plain text, though its
    // actions are still worded. 1e300 is too large for a date and is shown as it came, but the
    // balances after it keep their pictures. Markup stays literal, and 1e999 gets no plus sign
    // because it overflows a double.
    expectDrawings("money", {
                                {"T", "D "},
                                {"T\t1\t2", "D <po> 1 <me> 2 "},
                                {"T\t1\t2\t3\t4\t5", "D <po> 1 <me> 2 <re> 3 <th> 4 <pe> 5 "},
                                {"", " "},
                                {" \t1", " \t1 "},
                                {"inf\t{49}", "inf\tзарплата "},
                                {"1e300\t<b>1</b>", "1e300 <po> <b>1</b> "},
                                {" T \t\t\t\t\t\t1e999", "D <po>  <me>  <re>  <th>   <po> 1e999 "},
                            });
}

TEST_F(ActionLogTest, AReferenceIsAWholeWordOrFieldOfAKnownUser)
{
    expectDrawings("money", {
                                {"to @b, ok", "to [Борис], ok "},
                                {"@b", "[Борис] "},
                                {"x\t@b,\tok", "x\t[Борис],\tok "},
                                {"x\t\t@v u.nobody u.", "x\t\t[Вера] u.nobody u. "},
                            });
    // Whatever follows "u." is asked for, even "nobody" and the empty id; both stay plain text as
    // the answer lacks them. The record's keys make repeated ids one entry.
    EXPECT_EQ(server().last("getChatUsers").arguments[0],
              Value::record({{boris, true}, {vera, true}, {"nobody", true}, {"", true}}));
}

TEST_F(ActionLogTest, RealsAndPayoutLines)
{
    // The last two fields are numbers: a change with its sign, then an unsigned one. "T\t5\t10"
    // thus has an empty text, while a line with a single field after the stamp is all text.
    expectDrawings("reals",
                   {
                       {"T\t{3} @b, ok\t-5\t10", "D перевод реалов пользователю  [Борис]  , ok <re> -5 <re> 10 "},
                       {"T\t@b\t5\t10", "D [Борис]  <re> +5 <re> 10 "},
                       {"T\t5\t10", "D  <re> +5 <re> 10 "},
                       {"T\tpay in minute", "D доход за минуту трансляции "},
                   });
    // The payout log links users but words no actions, so "{5}" stays as it is.
    expectDrawings("realsOut", {{"T\t{5}\tby @v", "D {5}\tby [Вера]  "}, {"T", "D  "}});
}

TEST_F(ActionLogTest, TheLoginLogAsksOnlyForWellFormedIds)
{
    // As long as a real id but in capitals, so it is not taken for one. It holds neither T nor D,
    // which expectDrawings would replace.
    const QString capitals = "u." + QString(32, u'A');
    expectDrawings("logins", {
                                 {"T\t10.0.0.1 {1} @b", "D \t10.0.0.1 вход как клон пользователя  [Борис]  "},
                                 {"T\t@b u.abc " + capitals, "D \t[Борис]  u.abc " + capitals + " "},
                                 {"T\tIP\t@v\tok", "D \tIP\t[Вера] \tok "},
                                 {"T", "D \t "},
                             });
    // "abc" and the capitals are missing here, unlike in the money log, which asks for malformed
    // ids too.
    EXPECT_EQ(server().last("getChatUsers").arguments[0], Value::record({{boris, true}, {vera, true}}));
}

TEST_F(ActionLogTest, TagsComeBeforePhrasesAndLongerPhrasesBeforeShorter)
{
    const ActionTable table = PageLogMoney::getReplacer();
    // With a tag present, "ban" is left alone. A phrase may start inside a word and is replaced
    // once: "research search" changes only at its first "search". Case matters, and an unclosed
    // "{4" is no tag.
    const std::pair<QString, QString> cases[] = {
        {"unban photo", "разблокировка фотографии"},
        {"get wages legion", "зарплата в студии"},
        {"ban {49}", "ban зарплата"},
        {"{62} {{49} {7}", "{62} {зарплата {7}"},
        {"research search", "reпоиск  search"},
        {"Search {4", "Search {4"},
        {"{72}", "штраф за отправку сообщения \"Пай мальчиком\""},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(table.decodeActions(text), expected);
}

TEST_F(ActionLogTest, EveryActionIsWordedInBothLanguagesByTagAndByPhrase)
{
    constexpr int lostPetFight = 15; // Its phrase is that of a fight won.
    // The tables are fetched after restart(), so that they are worded in the language just set.
    for (const QString &language : {QString(LocaleIDs::RU), QString(LocaleIDs::UA)}) {
        launchConfig.langDefaultCode = language;
        restart();
        const std::pair<ActionTable, size_t> tables[] = {
            {PageLogMoney::getReplacer(), 67}, {PageLogReals::getReplacer(), 9}, {PageLogLogin::getReplacer(), 1}};
        for (const auto &[table, count] : tables) {
            // A set, so two codes with the same wording count once and the total below falls
            // short.
            QSet<QString> texts;
            for (const ActionTable::Action &action : table.actions()) {
                const QString text = table.decodeActions(u"{%1}"_s.arg(action.code));
                texts.insert(text);
                // A tag left undecoded would start with a brace, and a wording in Latin letters
                // would fail here as well.
                EXPECT_EQ(text.at(0).script(), QChar::Script_Cyrillic) << text.toStdString();
                // Actions without a phrase can be reached by their tag alone.
                if (!action.phrase.isEmpty() && action.code != lostPetFight) {
                    EXPECT_EQ(table.decodeActions(action.phrase), text);
                }
            }
            EXPECT_EQ(size_t(texts.size()), count);
        }
    }
}

TEST_F(ActionLogTest, Gallery)
{
    const auto show = [this](const QString &tab, const QStringList &entries) {
        showInGallery("log-" + tab, [&] {
            open<PopUpLog>(tab);
            QStringList lines;
            // Entries are written without the stamp, which counts as a field: the first money
            // entry has nine with it and shows two changes, the others eight and one.
            for (const QString &entry : entries)
                lines.append(stamp + u'\t' + withIds(entry));
            serve(lines);
        });
    };
    show("money", {"4000\t320\t1500\t3\t1\t{38} @b\t0\t300", "4000\t20\t1500\t3\t\t{37} @v\t-500",
                   "4500\t20\t1500\t3\t\tprize win me queen\t4000"});
    show("reals", {"{4} @b\t1700\t1700", "{5}\t-200\t1500"});
    show("realsOut", {"Выплату подтвердил @b"});
    show("logins", {"192.0.2.17", "198.51.100.9 {1} @v", "203.0.113.5\t@b"});
    // Nothing is served, so the page stays in its loading state for the picture.
    showInGallery("log-loading", [this] { open<PopUpLog>(); });
}

} // namespace
