/*
 * Checks how a chat record becomes a rich paragraph of coloured spans, links and pictures. Most
 * tests are tables: a record goes through QXChatMessage::createFromFMS and
 * QXChatRoom::getParagraphFromMessage, and notation() writes the result as a short string to
 * compare. The fixture sends the init data before signing in, and the expected king's colour, fame
 * and recommendation totals come from the values it sets there. The later tests use rooms, taps
 * and the clock to cover what changes after a paragraph was built.
 */
#include "app_support/ChatTest.h"
#include "chat/rendering/TimeSpanElement.h"

namespace {

/// Spans read [colour|text], links {colour|text}, superscripts ^text and pictures <name>.
QString notation(const RichParagraph &paragraph)
{
    // Pads to six digits, so 0x00CCFF reads 00CCFF rather than CCFF.
    const auto hex = [](QRgb color) { return u"%1|"_s.arg(color, 6, 16, QChar(u'0')).toUpper(); };
    QString text;
    for (const RichElement &element : paragraph.elements()) {
        if (const auto *span = std::get_if<RichSpan>(&element)) {
            text += u'[' + hex(span->color) + span->text + u']';
        } else if (const auto *link = std::get_if<RichLink>(&element)) {
            // A link is written with the colour of its first span alone, so it needs at least one
            // span, and differing colours further on do not show. Superscripts are marked inside
            // links but not in plain spans.
            text += u'{' + hex(link->spans.front().color);
            for (const RichSpan &part : link->spans)
                text += (part.isSuperscript ? "^" : "") + part.text;
            text += u'}';
        } else {
            // What is neither span nor link must be a picture: std::get throws for another
            // alternative, so a new kind of element needs a branch of its own here.
            text += u'<' + std::get<RichPicture>(element).name + u'>';
        }
    }
    return text;
}

class RenderingTest : public ChatTest
{
protected:
    struct Case {
        Value record;
        QString expected;
    };

    RenderingTest()
    {
        // Expectations below rest on these values: the king's text is drawn in EC1318, a deer adds
        // 350 to fame, and the viewer has 5 recommendations in total.
        init.kingId = records::idOf("Король");
        init.presentPrices.set("present_exclusive_deer", 350);
        sendInit();
        signIn({{"recs", 5}});
    }

    // Builds a record with empty text for the given type. The sender is the default one of line(),
    // drawn as "Б" in the tables, unless a test sets or removes "from".
    Value typed(int type, const Value &to = {}, const Value &options = {})
    {
        return line("", {{"msgType", type}, {"to", to}, {"options", options}});
    }

    /// "Б", "В" and "Я" stand for the nick links of Борис, Вера and the viewer.
    static void expectLines(const QList<Case> &cases)
    {
        for (const Case &each : cases) {
            const QXChatMessage message = QXChatMessage::createFromFMS(each.record);
            // Whole links are replaced, colour and braces included, so a nick with another colour
            // or a VIP mark stays written out and the table has to state it.
            const QString drawn = notation(QXChatRoom::getParagraphFromMessage(message, message.isPriv))
                                      .replace("{00CCFF|Борис}", "Б")
                                      .replace("{00CCFF|Вера}", "В")
                                      .replace("{770077|Алиса}", "Я");
            EXPECT_EQ(drawn, each.expected) << each.record;
        }
    }

    const Value alice = records::user("Алиса");
    const Value vera = records::user("Вера");
    const Value frog = Value::record({{"type", "effect_1"}, {"from", vera}});
};

TEST_F(RenderingTest, NormalLines)
{
    // Line breaks and tabs are dropped, so "h\n\ti" gives "hi", and markup stays plain text. A
    // private line to someone offline is replaced by a notice that names the recipient and not the
    // sender. A known effect replaces the text, while an unknown one leaves it as it was.
    expectLines({
        {line("h\n\ti", {{"msgType", 0}}), "Б[FFFFFF| hi]"},
        {line("<img src='http://x.test/a'>"), "Б[FFFFFF| <img src='http://x.test/a'>]"},
        {line("hi", {{"from", records::vip("Вера")}}), "{00CCFF|Вера^VIP}[FFFFFF| hi]"},
        {line("hi", {{"from", records::vip("Вера", {{"admin", true}})}}), "{00449F|Вера}[FFFFFF| hi]"},
        {line("hi", {{"from", records::user("Вера", {{"isAnonim", true}})}}), "{00CCFF|Некто}[FFFFFF| hi]"},
        {line("hi", {{"from", records::user("Король")}}), "{00CCFF|Король}[EC1318| hi]"},
        {line("hi", {{"from", nullptr}}), "[FFFFFF| hi]"},
        {line("hi", {{"to", vera}}), "Б[9A6D65| пишет участнику ]В[FFFFFF| hi]"},
        {line("hi", {{"to", alice}, {"priv", true}}), "Б[9A6D65| пишет участнику ]Я[770077| hi]"},
        {line("hi", {{"to", records::user("Вера", {{"online", false}})}, {"priv", true}}),
         "В[7E4136| сейчас не в чате]"},
        {line("hi", {{"effect", frog}}), "Б[456000| Ква-ква!]"},
        {line("hi", {{"effect", Value::record({{"type", "unknown"}})}}), "Б[FFFFFF| hi]"},
    });
}

TEST_F(RenderingTest, OnlyAnAdministratorSeesTheSendersAddress)
{
    QXChatMessage message = QXChatMessage::createFromFMS(line("hi", {{"to", vera}}));
    message.ip = "10.0.0.1";
    EXPECT_EQ(QXChatRoom::getParagraphFromMessage(message).plainText(), "Борис пишет участнику Вера hi");
    // The same message is drawn again after the sign-in, so the address depends on who is viewing
    // at the time of drawing and not on the message.
    signInAsAdmin();
    EXPECT_EQ(QXChatRoom::getParagraphFromMessage(message).plainText(), "Борис (10.0.0.1) пишет участнику Вера hi");
}

TEST_F(RenderingTest, EmoticonsChannelCodesAndStars)
{
    // A code is replaced when it names a known emoticon or channel, and case matters: *Smile*
    // stays text. Neighbouring codes each need both their stars, as in *smile**sad*. A channel
    // code that leads nowhere, like 7 or the viewer's own id, shrinks to a single star, while
    // *cool* and *c* begin like a channel code and still stay as typed.
    expectLines({
        {line("a*b**"), "Б[FFFFFF| a*b**]"},
        {line("*smile**sad* ok"), "Б[FFFFFF| ]<smile_smile><smile_sad>[FFFFFF| ok]"},
        {line("*Smile*"), "Б[FFFFFF| *Smile*]"},
        {line("x *c2* y"), "Б[FFFFFF| x ]{B52F7B|►Спорт}[FFFFFF| y]"},
        {line("*smile*c2*"), "Б[FFFFFF| ]<smile_smile>"},
        {line("x *c7* y"), "Б[FFFFFF| x * y]"},
        {line("x *c" + myId + "* y"), "Б[FFFFFF| x * y]"},
        {line("2*cos(x) *cool* *c*"), "Б[FFFFFF| 2*cos(x) *cool* *c*]"},
        {line("*cats are thirty-two letters long!*"), "Б[FFFFFF| *cats are thirty-two letters long!*]"},
    });
}

TEST_F(RenderingTest, BansPresentsAndPenalties)
{
    const Value deer = Value::record({{"presentId", "present_exclusive_deer"}});
    const auto penalty = [](int kind) { return Value::record({{"penaltyType", kind}, {"fame", -5}}); };
    // Ban time is rounded to the nearest minute: 90 seconds give 2 and 89 give 1. The fame from a
    // present is shown to its recipient alone, in full from others (350) and at 70 percent from
    // oneself (350 * 0.7 = 245). Options that are no record leave out the picture and name of the
    // present, and penalty kind 6, which has no wording, leaves an empty span before the nick.
    expectLines({
        {typed(2, vera).set("banTime", 90), "Б[7E4136| банит участника ]В[7E4136| на 2 минуты]"},
        {typed(2, vera).set("banTime", 89), "Б[7E4136| банит участника ]В[7E4136| на 1 минуту]"},
        {typed(2).set("banTime", 90), "Б[7E4136| банит участника ]"},
        {typed(3, vera, deer), "Б[CC0066| дарит подарок участнику ]В<present_exclusive_2_44x44>[CC0066| Олень]"},
        {typed(3, alice, deer),
         "Б[CC0066| дарит подарок участнику ]Я<present_exclusive_2_44x44>[CC0066| Олень (слава: +350)]"},
        {typed(3, alice, deer).set("from", alice),
         "Я[CC0066| дарит подарок участнику ]Я<present_exclusive_2_44x44>[CC0066| Олень (слава: +245)]"},
        {typed(3, vera, "no record"), "Б[CC0066| дарит подарок участнику ]В"},
        {typed(5, alice), "Б[7E4136| отправляет вашу трансляцию ][7E4136| на главную]"},
        {typed(5, vera), "Б[7E4136| отправляет трансляцию участника  ]В[7E4136| на главную]"},
        {typed(6, alice, penalty(2)), "Б[CC0066| пинает вас (-5 ед. славы)]"},
        {typed(6, vera, penalty(5)), "Б[CC0066| закатывает в асфальт участника  ]В"},
        {typed(6, vera, penalty(6)), "Б[CC0066|]В"},
    });
}

TEST_F(RenderingTest, VotesEffectsAndSystemLines)
{
    const auto rec = [](int delta, bool isBuy) { return Value::record({{"delta", delta}, {"isBuy", isBuy}}); };
    // Type 13 takes its sense from the sign of delta and its wording from isBuy. Type 14 adds the
    // total of 5 from the sign-in to the number received. Type 19 is cut at percent signs, and a
    // piece that is exactly "from" or "to" becomes a nick: "from% thanked %to% 50%" gives Б, "
    // thanked ", В and " 50". With no recipient the word "to" stays, and with no sender the text
    // is kept whole, percent signs included.
    expectLines({
        {typed(12, {}, Value::record({{"stake", 25}})), "Б[CC0066|  жертвует на вашу коронацию 25 монет]"},
        {typed(13, vera, rec(3, true)), "[7E4136|Вы получили 3 ед. репутации]"},
        {typed(13, vera, rec(-3, true)), "[7E4136|Вы потеряли 3 ед. репутации]"},
        {typed(13, vera, rec(1, false)), "В[CC0066|  хвалит вас (репутация: +1)]"},
        {typed(13, vera, rec(-1, false)), "В[CC0066|  жалуется на вас (репутация: -1)]"},
        {typed(14, {}, 2), "[7E4136|Вам начислено: 2 рекомендации, всего у вас 5 рекомендаций]"},
        {typed(15, {}, 1), "Б[CC0066|  голосует за вас на выборах в полицию]"},
        {typed(15, {}, 0), "Б[CC0066|  голосует против вас на выборах в полицию]"},
        {typed(16, vera).set("text", "спам"), "Б[000000| жалуется на участника  ]В[000000| спам]"},
        {typed(17).set("effect", frog), "В[7E4136| превращает вас в лягушку на 1 минуту. ]{B52F7B|Снять заклятие?}"},
        {typed(18).set("effect", frog),
         "[7E4136|Заклятие «Превращение в лягушку» от участника ]В[7E4136| больше не действует.]"},
        {typed(19, vera).set("text", "from% thanked %to% 50%"), "Б[7E4136| thanked ]В[7E4136| 50]"},
        {typed(19).set("text", "%to%"), "[7E4136|to]"},
        {typed(19).set("text", "50% %from%").remove("from"), "[7E4136|50% %from%]"},
    });
    // These types draw nothing even with text and a recipient. Types 17 and 18 are among them
    // because the records here carry no effect.
    for (const int type : {4, 7, 8, 9, 10, 11, 17, 18, 20, 21, 22, 23, 24, -1})
        expectLines({{typed(type, vera).set("text", "hi"), ""}});
}

TEST_F(RenderingTest, EveryTypeSurvivesMissingUsersAndWrongOptions)
{
    openRoom("-1");
    // Values at the edge of int: -1e300 cannot be converted to one, and -2147483648 has no
    // positive counterpart when the sign is dropped for display.
    const Value extremes = Value::record({{"penaltyType", -1e300}, {"delta", -2147483648.0}, {"isBuy", true}});
    for (const Value &options : {Value(), Value("text"), Value(qQNaN()), extremes}) {
        for (int type = 1; type <= 23; ++type)
            say("-1", "from%to", {{"msgType", type}, {"from", nullptr}, {"options", options}, {"effect", 7}});
    }
    // 4 options times 23 types make 92 lines, which stays below the hundred that a room keeps, so
    // a missing line cannot be put down to trimming.
    EXPECT_EQ(lines("-1").size(), 4 * 23);
}

TEST_F(RenderingTest, AChannelLinkPlaysWhomTheServerNames)
{
    const RichParagraph paragraph = QXChatRoom::getParagraphFromMessage(QXChatMessage(user("Борис"), "see *c2*"));

    tapLink(paragraph);
    // The tap asks the server for the user first. A reply without a user leaves the watched key
    // empty, and the same link can be tapped again.
    EXPECT_EQ(server().last("getUser").arguments, Value::list({"2"}));
    server().reply("getUser", Value::record());
    EXPECT_TRUE(config().transKey().isEmpty());

    tapLink(paragraph);
    server().reply("getUser", Value::record({{"user", Value::record({{"id", "2"}})}}));
    EXPECT_EQ(config().transKey(), "2");
}

TEST_F(RenderingTest, AnAgeSpanSpeaksAfterFiveMinutesWhenItsRoomIsShown)
{
    const auto room = openRoom("1");
    room->flow().append({{RichSpan{"hi"}, TimeSpanElement{records::serverTime}.update()}});

    // At exactly five minutes the span is still silent, and 1ms more makes it speak. The second
    // half selects the tab instead of calling onShow(), to prove that selecting refreshes the ages
    // too.
    advance(5min);
    room->onShow();
    EXPECT_EQ(lines("1"), QStringList{"hi"});

    advance(1ms);
    chat().bar().selectTabById("1");
    EXPECT_EQ(lines("1"), QStringList{"hi  5 минут назад."});
}

TEST_F(RenderingTest, AnAgeThatGrowsInAFullLineTakesItsRoomFromTheLinesEnd)
{
    const auto room = openRoom("1");
    RichParagraph full;
    full.add(TimeSpanElement{records::serverTime}.update());
    // The age is still empty here, so the letters fill the paragraph exactly to its limit and
    // nothing is cut yet.
    full.addSpan(QString(RichParagraph::defaultLimit, u'я'), 0xFFFFFF);
    ASSERT_FALSE(full.isCut());
    room->flow().append(std::move(full));

    advance(6min);
    room->onShow();
    // Read from the flow because full was moved into it.
    const RichParagraph &shown = *room->flow().paragraphs().back();
    EXPECT_TRUE(shown.isCut());
    EXPECT_TRUE(shown.plainText().startsWith(u"  6 минут назад.я"_s)) << shown.plainText().left(20).toStdString();
    // The age at the start pushes letters out at the end. The text is back at the limit, plus one
    // unit for the ellipsis that marks the cut.
    EXPECT_EQ(shown.plainText().size(), RichParagraph::defaultLimit + 1);
    EXPECT_TRUE(shown.plainText().endsWith(u"я…"_s));
}

TEST_F(RenderingTest, AModeratorsIconFollowsTheRank)
{
    for (const auto &[level, icon] : {std::pair{Moder::temp, "chat_moder"},
                                      {Moder::perm, "chat_moder_perm"},
                                      {Moder::sherif, "chat_moder_sherif"}}) {
        // The rank is changed for the same user on each pass, so the icon has to follow the
        // current level rather than the one first seen.
        makeModerator(myId, level);
        EXPECT_EQ(QXChatRoom::getModerIcon(myId), (RichPicture{icon, 3}));
    }
}

} // namespace
