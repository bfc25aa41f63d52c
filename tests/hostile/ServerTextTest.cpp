// A hostile server's texts and lists, as long as a message of the link carries, come over the real link and are kept
// only up to what a line, a paragraph or a list of the client shows.

#include "app_support/ServiceTest.h"
#include "chat/QXChat.h"
#include "chat/QXChatRoom.h"
#include "core/QXConfig.h"
#include "core/translator/QXTranslator.h"
#include "core/translator/QXTranslatorClient.h"
#include "core/user/QXUserMe.h"
#include "tv/tvchannels/TVChannels.h"
#include "utils/WordUtils.h"

namespace {

/// In bytes of UTF-8, a few of which fit into one message.
constexpr qsizetype hugeLength = 4'000'000;
/// A room full to its count, which newcomers then pass: a crowd of a hundred thousand is measured in the benchmarks.
constexpr qsizetype crowd = QXChatRoom::maxUsers;

// Signs one member in to a service that runs with the test, calls the application from the
// server's side with `tell`, and leaves the tests to read the application's own state afterwards.
// `init`, `member` and `memberId` build the arguments, and `room` fetches a chat room that must
// have come.
class ServerTextTest : public ServiceTest
{
protected:
    ServerTextTest()
    {
        signInAs(u"member"_s);
        watch();
    }

    /// Calls the application's callback from the service, and returns once it has run.
    void tell(const QString &callback, const ValueList &arguments)
    {
        // Clients without a session are passed over. Exactly one must be signed in: with none, the
        // checks that follow would read old state, and with two it would be unclear whose state
        // they read. A failed assertion leaves only this function, so the test itself goes on.
        int reached = 0;
        for (const service::Client &client : service.world().rooms().clients()) {
            if (client.session) {
                client.session->callWith(callback, {}, arguments);
                ++reached;
            }
        }
        ASSERT_EQ(reached, 1);
        settle();
    }

    /// The start-up call with these arguments past the channels.
    static ValueList init(const QString &pageUrl, const Value &channels)
    {
        // Arguments count by their place, so the fillers hold the positions between the page
        // address, which is the fourth, and the last record, inside which the channels travel.
        return {Value::list(),
                QXConfig::version,
                Value::record(),
                pageUrl,
                "",
                "",
                Value::record(),
                Value::record(),
                records::serverTime,
                Value::record({{"tvchannels", channels}})};
    }

    // Pads the index to 32 hexadecimal digits, so 255 becomes thirty zeros and "ff". With equal
    // widths the ids sort as text in the order of their numbers, so the first members stay first
    // either way.
    static QString memberId(qsizetype index) { return u"%1"_s.arg(index, 32, 16, QChar(u'0')); }

    static Value member(qsizetype index)
    {
        return Value::record({{"id", memberId(index)}, {"cameraName", u"Гость %1"_s.arg(index)}});
    }

    QXChatRoom &room(const QString &roomId)
    {
        // A missing room throws, because there would be nothing for the reference to refer to, and
        // a fatal googletest assertion cannot be used in a function that returns a value.
        const auto found = app().chat().getRoom(roomId);
        if (!found)
            throw std::runtime_error("The room did not come");
        return *found;
    }
};

TEST_F(ServerTextTest, EveryTextComesCutToWhatItsPlaceShows)
{
    // Each letter is one byte in UTF-8, so the text takes four million bytes. The list below comes
    // to as many letters: 4,000,000 / 20,000 = 200 items of 20,000.
    const QString huge(hugeLength, u'x');
    // A list where a text is expected is read as its items joined.
    const Value hugeList = Value::list(ValueList(hugeLength / 20'000, QString(20'000, u'y')));
    // The user updates carry this id so that they concern the user whom `me()` reads.
    const QString myId = me().id();
    // The 5 is the number that the `addHiMessage` rows pass as their third argument.
    const auto hiMessage = [] { return app().connector().client().hiMessages().value(5); };
    const auto offer = [] { return me().offers().value(0); };
    const auto channel = [] { return app().tvChannels().getChannel(u"1"_s); };
    // Sends a single channel under the key "1" with one text to be tested; `channel` looks up that
    // same key.
    const auto channelWith = [&](const char *key, const Value &text) {
        return init(u"http://127.0.0.1/"_s, Value::record({{"1", Value::record({{"level", 1}, {key, text}})}}));
    };
    // `kept` is a function since the text has to be read after the call has arrived. The rows run
    // in order against one application: those of `startShow` name channel 1, which the `init` rows
    // before them have sent.
    const struct {
        const char *callback;
        ValueList arguments;
        std::function<QString()> kept;
        qsizetype bound;
    } cases[] = {
        {"init", init(huge, Value::record()), [] { return app().config().pageURL(); }, WordUtils::maxLabelLength},
        {"init", channelWith("title", huge), [&] { return channel()->title(); }, WordUtils::maxLabelLength},
        {"init", channelWith("showTitle", hugeList), [&] { return channel()->showTitle(); }, WordUtils::maxLabelLength},
        {"init", channelWith("pid", huge), [&] { return channel()->pid(); }, WordUtils::maxLabelLength},
        {"init", channelWith("hls", huge), [&] { return channel()->hls(); }, WordUtils::maxLabelLength},
        {"startShow", {huge, "1"}, [&] { return channel()->showTitle(); }, WordUtils::maxLabelLength},
        {"startShow", {hugeList, "1"}, [&] { return channel()->showTitle(); }, WordUtils::maxLabelLength},
        {"onChangeNick", {myId, huge, 100}, [] { return me().nick(); }, QXUser::maxNickLength},
        {"updateUser",
         {Value::record({{"id", myId}, {"photo", huge}})},
         [] { return me().photo(); },
         WordUtils::maxLabelLength},
        {"updateUser",
         {Value::record({{"id", myId}, {"mark", Value::record({{"text", huge}})}})},
         [] { return me().mark()->text(); },
         WordUtils::maxLabelLength},
        {"updateUser",
         {Value::record({{"id", myId}, {"ip", huge}})},
         [] { return me().ip(); },
         WordUtils::maxLabelLength},
        {"updateUser",
         {Value::record({{"id", myId}, {"mac", hugeList}})},
         [] { return me().mac(); },
         WordUtils::maxLabelLength},
        {"addChatRoom",
         {Value::record({{"id", "77"}, {"title", huge}}), Value::record()},
         [this] { return room(u"77"_s).title(); },
         WordUtils::maxLabelLength},
        {"addHiMessage", {huge, "hi", 5, "1"}, [&] { return hiMessage().nick; }, QXUser::maxNickLength},
        {"addHiMessage", {"Вера", huge, 5, "1"}, [&] { return hiMessage().text; }, WordUtils::maxParagraphLength},
        {"updateOffers",
         {Value::list({Value::record({{"ID", "1"}, {"Name", huge}})})},
         [&] { return offer().name; },
         WordUtils::maxLabelLength},
    };
    for (const auto &[callback, arguments, kept, bound] : cases) {
        tell(QString::fromLatin1(callback), arguments);
        const QString text = kept();
        // The two checks belong together. The bound includes the mark, and the mark shows that the
        // text was cut: an empty text would meet the bound and still fail the second check.
        EXPECT_LE(text.size(), bound) << callback;
        EXPECT_TRUE(text.endsWith(WordUtils::cutMark)) << callback;
    }
}

TEST_F(ServerTextTest, ACrowdedRoomKeepsItsFirstMembersTakesANewcomerAsOneLeavesAndCountsThemAll)
{
    // Indexes 0 to crowd - 1 fill the room exactly, which makes index `crowd` the first newcomer.
    Value members = Value::record();
    for (qsizetype index = 0; index < crowd; ++index)
        members.set(memberId(index), member(index));
    tell(u"addChatRoom"_s, {Value::record({{"id", "78"}, {"title", "Толпа"}, {"clientsCount", crowd}}), members});
    // The reference is kept through the calls below, so they have to update this room object and
    // not put another in its place.
    QXChatRoom &crowded = room(u"78"_s);
    EXPECT_EQ(crowded.users().size(), QXChatRoom::maxUsers);
    EXPECT_TRUE(crowded.users().contains(memberId(0)));
    EXPECT_EQ(crowded.count(), crowd);

    // The room is full, so the newcomer stays out of the list although the call counts him.
    tell(u"chatUserIn"_s, {"78", member(crowd), crowd + 1});
    EXPECT_FALSE(crowded.users().contains(memberId(crowd)));
    // The first member leaves and frees a place, and the same newcomer, announced again, is now
    // kept.
    tell(u"chatUserOut"_s, {"78", memberId(0), crowd});
    tell(u"chatUserIn"_s, {"78", member(crowd), crowd + 1});
    EXPECT_TRUE(crowded.users().contains(memberId(crowd)));
    EXPECT_EQ(crowded.users().size(), QXChatRoom::maxUsers);
    // The count follows the number sent with the last call, one more than the members kept.
    EXPECT_EQ(crowded.count(), crowd + 1);

    Value channels = Value::record();
    for (qsizetype index = 0; index < TVChannels::maxChannels * 2; ++index)
        channels.set(QString::number(index), Value::record({{"level", 1}}));
    tell(u"init"_s, init(u"http://127.0.0.1/"_s, channels));
    EXPECT_EQ(app().tvChannels().channels().size(), TVChannels::maxChannels);

    ValueList offers;
    for (qsizetype index = 0; index < QXUserMe::maxOffers * 2; ++index)
        offers.append(Value::record({{"ID", index}}));
    // The second, equal list finds the offers already at their limit and must neither add to them
    // nor empty them.
    tell(u"updateOffers"_s, {Value::list(offers)});
    tell(u"updateOffers"_s, {Value::list(offers)});
    EXPECT_EQ(me().offersCount(), QXUserMe::maxOffers);
}

} // namespace
