// Texts that the client joins of a hostile server's parts, however many parts and however often a message refers to
// one large value, are bounded as a whole and marked where they were cut.

#include "app_support/ChatTest.h"
#include "chat/QXChatRoom.h"
#include "chat/menu/UserPopups.h"
#include "core/user/QXUser.h"
#include "economy/log/PopUpLog.h"
#include "profile/admin/PopUpUserEdit.h"
#include "profile/admin/QXPopUpUserInfo.h"
#include "profile/admin/RecordText.h"
#include "profile/mail/QXpopUpReadMail.h"
#include "utils/WordUtils.h"

namespace {

/// The longest text that a decoder keeps.
const QString longest(rtmp::maxTextLength - 1, u'я');

/// As many references to one text as a list keeps: they cost the message little, and share the text.
Value references(qsizetype textLength)
{
    return Value::list(ValueList(rtmp::maxItems, QString(textLength, u'ж')));
}

/// Lists of lists, `width` references to the level below on each of `depth` levels.
Value nested(int width, int depth)
{
    // Each level multiplies the walk by `width`: nested(10, 6) is six wrappings of ten references
    // around one word of four letters, so a full listing would meet the word 10^6 times and join
    // four million letters.
    Value level = Value::list({"лист"});
    for (int step = 0; step < depth; ++step)
        level = Value::list(ValueList(width, level));
    return level;
}

class JoinedTextTest : public ChatTest
{
protected:
    JoinedTextTest() { signInAsAdmin(); }

    template <typename Popup>
    Popup &openOnBoris()
    {
        // Runs once for each case of a loop, so a popup left by the case before has to go first.
        popuper().hideAll();
        showWithUserId<Popup>(user(u"Борис"_s));
        return *current<Popup>();
    }
};

TEST_F(JoinedTextTest, TheListingOfARecordOfAnyShapeIsBoundedAsAWholeAndEachOfItsValuesToo)
{
    Value manyFields = Value::record();
    for (int field = 0; field < 960; ++field)
        manyFields.set(u"f%1"_s.arg(field, 3, 10, QChar(u'0')), longest);
    Value manyPersonalData = Value::record();
    for (int field = 0; field < rtmp::maxItems; ++field)
        manyPersonalData.set(u"p%1"_s.arg(field), QString(3000, u'д'));

    // The cases with a "nick" expect it whole at the end of the listing. The two without one have
    // to overrun the listing, which must then end in the mark.
    const struct {
        const char *shape;
        Value user;
    } cases[] = {
        {"960 fields of one long text", manyFields},
        {"a list of references to one text", Value::record({{"list", references(3000)}, {"nick", "Борис"}})},
        {"lists within lists", Value::record({{"branches", nested(10, 6)}, {"nick", "Борис"}})},
        {"personal data of many fields", Value::record({{"pd", manyPersonalData}})},
        {"bytes", Value::record({{"bytes", QByteArray(16'000'000, 'b')}, {"nick", "Борис"}})},
    };
    for (const auto &[shape, user] : cases) {
        const QXPopUpUserInfo &popup = openOnBoris<QXPopUpUserInfo>();
        server().reply(u"getUserInfo"_s, Value::record({{"user", user}}));
        window().settle();

        const QString listing = popup.infoTxt();
        EXPECT_LE(listing.size(), RecordText::maxListingLength) << shape;
        EXPECT_LE(window().property(u"infoTxt"_s, "text").toString().size(), RecordText::maxListingLength) << shape;
        // A field is listed as "name: value" and a \r. After the last \r the split leaves an empty
        // piece, whose empty value passes both checks.
        for (const QString &line : listing.split(u'\r')) {
            const QString value = line.section(u": "_s, 1);
            EXPECT_LE(value.size(), RecordText::maxValueLength) << shape;
            // No short value here comes near 100 characters, so one that does must have been cut:
            // "Борис" passes by its length of 5, a long text by its mark.
            EXPECT_TRUE(value.size() < 100 || value.endsWith(rtmp::cutMark)) << shape;
        }
        // A long value leaves room for the fields after it.
        if (user.has("nick"))
            EXPECT_TRUE(listing.endsWith(u"nick: Борис\r"_s)) << shape;
        else
            EXPECT_TRUE(listing.endsWith(rtmp::cutMark)) << shape;
    }
}

TEST_F(JoinedTextTest, TheEditorShowsALongOrNestedValueCutAndSendsItBackAsItCame)
{
    const Value record = Value::record({{"about", longest}, {"tags", references(3000)}, {"nick", "Борис"}});
    openOnBoris<PopUpUserEdit>();
    server().reply(u"getUserForEdit"_s, record);
    window().resize({1280, 800});
    window().settle();

    for (const QString &field : {u"about"_s, u"tags"_s}) {
        const QString shown = window().property("field:" + field, "text").toString();
        EXPECT_LE(shown.size(), RecordText::maxValueLength) << field.toStdString();
        EXPECT_TRUE(shown.endsWith(rtmp::cutMark)) << field.toStdString();
        // An edit of a cut text would put its visible beginning in place of the whole value, so
        // the field must take none.
        EXPECT_TRUE(window().property("field:" + field, "readOnly").toBool()) << field.toStdString();
    }
    window().tap(u"saveBut"_s);
    // Compares the whole record, so neither a shortened text nor a list turned into text may have
    // replaced an original value.
    EXPECT_EQ(server().last(u"saveUser"_s).arguments[0], record);
}

TEST_F(JoinedTextTest, ARefusalOfASubCameraNamesTheUserByANickNoLongerThanANick)
{
    server().send(u"onMeQuestSubCam"_s, records::user(u"Борис"_s));
    server().send(u"onMeUnquestSubCam"_s, longest, false);

    // The last character that a nick may have gives way to the mark. The name is that of the
    // refusal's own argument, not of Борис, who asked before.
    const QString nick = longest.left(QXUser::maxNickLength - 1) + rtmp::cutMark;
    EXPECT_EQ(shown(), nick + notice("does_not_allow_you_to_add_camera"_key));
}

TEST_F(JoinedTextTest, ALogTicketOfManyLongFieldsGoesOnToTheCollectorNoLargerThanATicket)
{
    Value ticket = Value::record();
    for (int field = 0; field < rtmp::maxItems; ++field)
        ticket.set(u"field%1"_s.arg(field), longest);
    const auto log = makeShared<PopUpLog>();
    log->setUser(user(u"Ольга"_s));
    popuper().show(log);
    server().reply(u"getLogSig"_s, ticket);

    const Http::Form form = platform.http().requests.back().form.value();
    // The ticket is large in two ways, by its number of fields and by the length of each. One
    // bound alone would let the form grow in the other, so both are checked.
    EXPECT_LE(form.size(), 16);
    for (const auto &[name, value] : form)
        EXPECT_LE(value.size(), WordUtils::maxLabelLength);
}

TEST_F(JoinedTextTest, AChatLineOrALetterThatNamesManyUsersOrChannelsIsBoundedAsAWhole)
{
    const QString longNick(QXUser::maxNickLength, u'н');
    const QString longTitle(WordUtils::maxLabelLength, u'т');
    // Has to be in place before sendInit() sends it. The *c1* in the texts below refers to this
    // channel by its key, 1.
    init.extra.set(u"tvchannels"_s, Value::record({{"1", records::channel(longTitle)}}));
    sendInit();
    openRoom(u"-1"_s);

    const qsizetype lineLength = QXChatMessage::maxTextLength;
    const Value from = records::user(longNick);
    // Before the names are put in, both texts fit the line limit: "%from%" has 6 characters and
    // "в*c1*" has 5, hence the divisors. Only the long nick and the long title can carry a line
    // past it.
    say(u"-1"_s, u"%from%"_s.repeated(lineLength / 6), {{"from", from}, {"msgType", QXChatMessage::MSG_SYSTEM}});
    say(u"-1"_s, u"в*c1*"_s.repeated(lineLength / 5));
    // The administrator may delete the member's line, whose link follows its mark.
    const QStringList lines = shownLines();
    ASSERT_EQ(lines.size(), 2);
    // The two characters taken off are the no-break space and the ˟ of the link, so that both
    // lines should now end in the mark.
    for (const QString &line : {lines[0], lines[1].chopped(2)}) {
        // The mark comes on top of the limit, hence the 1.
        EXPECT_LE(line.size(), RichParagraph::defaultLimit + 1);
        EXPECT_TRUE(line.endsWith(rtmp::cutMark));
    }
    EXPECT_TRUE(lines[1].endsWith(u"\u00A0˟"_s));

    const auto reader = makeShared<QXpopUpReadMail>();
    popuper().show(reader);
    server().reply(u"getMailBody"_s, u"в*c1*\n"_s.repeated(QXMailModel::maxMessageLength / 6));
    window().settle();
    const QStringList body = reader->body()->plainLines();
    // The line breaks of the letter must not make more plain lines of it: with just one, the size
    // of the first bounds the whole body.
    ASSERT_EQ(body.size(), 1);
    EXPECT_LE(body.front().size(), QXMailModel::maxMessageLength + 1);
    EXPECT_TRUE(body.front().endsWith(rtmp::cutMark));
}

} // namespace
