/*
 * Drives a session from the server's side: the tests send init, logIn and other callbacks through
 * the test server, then read the resulting state from the app, the config, the current user and
 * the local store. Most cases edit the shared init record and call sendInit, or sign in with
 * chosen fields, before they check what changed. Time moves only as the tests advance it or set
 * the server time, which lets expiry be checked to the millisecond. The last two tests guard the
 * callback boundary itself, namely which names can be reached and what odd arguments do.
 */
#include "app_support/AppTest.h"
#include "core/connect/QXLayoutConnect.h"
#include "core/translator/QXTranslator.h"
#include "core/translator/QXTranslatorClient.h"
#include "core/user/QXFameTable.h"
#include "economy/present/QXPresentTable.h"
#include "platform/LocalStore.h"
#include "tv/tvchannels/TVChannels.h"
#include "utils/TimeUtils.h"

#include <QSignalSpy>

namespace {

using SessionTest = AppTest;

TEST_F(SessionTest, InitOfAnotherVersionLoadsEverythingButKeepsTheUserOut)
{
    // A differing version holds the app in the Connect state with the update title, yet the rest
    // of the record must still be applied: links, king and server time are all checked below.
    init.version = 106;
    init.pageUrl = "http://other.test/";
    init.kingId = "king";
    init.time = 5000;
    // Drops the sign-in requests made so far, so that the count below belongs to this init alone.
    accounts().requests.clear();
    sendInit();

    EXPECT_EQ(app().state(), QX::Connect);
    EXPECT_TRUE(app().connectLayout().title().startsWith(u"Идет обновление"));
    EXPECT_EQ(app().getLink(u"7"_s), "http://site.test/tv?cam=7");
    EXPECT_EQ(config().kingId(), "king");
    EXPECT_EQ(TimeUtils::serverTime(), 5000);
    EXPECT_EQ(accounts().requests.size(), 1) << "every init starts a sign-in";
}

TEST_F(SessionTest, PricesChannelsAndDelaysComeOnlyWithTheExtraRecord)
{
    const QXPresentSlot *deer = app().presentTable().getSlot(u"present_exclusive_deer"_s);
    QSignalSpy imports(&app().tvChannels(), &TVChannels::imported);
    // The price is in the record from the start, but the first init below carries no extra record
    // and so must leave the deer at 1000.
    init.presentPrices.set(deer->id(), 250);

    init.extra = nullptr;
    sendInit();
    EXPECT_EQ(deer->price(), 1000);
    EXPECT_EQ(config().delayGeneral(), 20);
    EXPECT_EQ(imports.size(), 0);

    // An extra record that omits a delay sets it to 0 rather than keeping the old one: general
    // goes from 20 to 0 while private becomes 9.
    init.extra = Value::record({{"delayPrivate", 9}});
    sendInit();
    EXPECT_EQ(deer->price(), 250);
    EXPECT_EQ(config().delayGeneral(), 0);
    EXPECT_EQ(config().delayPrivate(), 9);
    EXPECT_EQ(imports.size(), 1);
}

TEST_F(SessionTest, RolesFollowTheLatestInit)
{
    EXPECT_FALSE(app().isQueen(me().id())) << "a guest, while nobody is crowned";

    // Ids may come as numbers or as text. A role whose id is 0 or that has an unknown name, such
    // as "zero", makes nobody a moderator.
    init.moderators = Value::record({{"temp", 100}, {"perm", "101"}, {"sherif", 102}, {"zero", 0}});
    init.queenId = "queen";
    init.kingId = "king";
    sendInit();

    const auto holders = [](bool (QX::*hasRole)(const QString &) const) {
        // The null id is among the candidates because a role that nobody holds must not match a
        // user without an id.
        QStringList ids{"temp", "perm", "sherif", "zero", "queen", "king", QString()};
        ids.removeIf([hasRole](const QString &id) { return !(app().*hasRole)(id); });
        return ids;
    };
    EXPECT_EQ(holders(&QX::isModerator), QStringList({"temp", "perm", "sherif"}));
    EXPECT_EQ(holders(&QX::isTempModerator), QStringList{"temp"});
    EXPECT_EQ(holders(&QX::isPermModerator), QStringList{"perm"});
    EXPECT_EQ(holders(&QX::isSherif), QStringList{"sherif"});
    // The king passes the queen check as well.
    EXPECT_EQ(holders(&QX::isQueen), QStringList({"queen", "king"}));

    // An init without moderators takes the roles away, so they never pile up from one init to the
    // next.
    init.moderators = Value();
    sendInit();
    EXPECT_EQ(holders(&QX::isModerator), QStringList());
}

TEST_F(SessionTest, LogInDescribesTheUser)
{
    const Value friends = Value::record({{records::idOf("Борис"), records::user("Борис")}});
    QSignalSpy loggedIn(&app(), &QX::loggedIn);
    // The arguments after the user are the friends, the superadmin flag and the device id, which
    // is written to the local store under "k".
    server().send("logIn", records::ownUser("Алиса"), friends, true, "device-9");

    EXPECT_EQ(me().nick(), "Алиса");
    EXPECT_EQ(me().friends(), friends);
    EXPECT_TRUE(me().superadmin());
    EXPECT_EQ(config().sessionId(), "session-1");
    EXPECT_EQ(LocalStore(config().storeName()).value(u"k"_s).toString(), "device-9");
    EXPECT_EQ(loggedIn.size(), 1);

    // A shorter call resets what it leaves out: friends become an empty record, not an undefined
    // value, and the session id is cleared.
    server().send("logIn", records::user("Алиса"));
    EXPECT_EQ(me().friends(), Value::record());
    EXPECT_TRUE(config().sessionId().isNull());
}

TEST_F(SessionTest, OnlyAVipGetsTheStoredHighQualityBack)
{
    signInAsVip();
    EXPECT_FALSE(config().streamQuality());

    LocalStore(config().storeName()).setValue(u"q"_s, true);
    signInAsVip();
    EXPECT_TRUE(config().streamQuality());

    // Losing VIP turns the high quality off for this session only. The stored choice stays true,
    // so a later VIP sign-in can bring it back.
    signIn({{"vipDuration", 0}});
    EXPECT_FALSE(config().streamQuality());
    EXPECT_TRUE(LocalStore(config().storeName()).value(u"q"_s).toBool());
}

TEST_F(SessionTest, ARefusedLogInForgetsTheCredentials)
{
    // Codes 1 and 2 wipe the mail, key and session. Code 4 opens no popup and leaves all three,
    // which joined together read "mailkeysession".
    const std::pair<int, QString> cases[] = {
        {1, notice("wrong_email_or_password"_key)},
        {2, notice("seems_you_have_connection_problem"_key)},
        {4, ""},
    };
    for (const auto &[code, expected] : cases) {
        popuper().hideAll();
        // The credentials are set again in every round because the round before may have wiped
        // them.
        app().logIn(u"mail"_s, u"key"_s);
        app().logInSession(u"session"_s);
        server().send("onLogIn", code);

        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(config().realId() + config().authKey() + config().sessionId(), code == 4 ? "mailkeysession" : "");
    }
}

TEST_F(SessionTest, LogOutLeavesANewGuest)
{
    signIn({{"currentEffect", Value::record({{"type", "effect_1"}})}, {"effectTime", 1000}});
    // This shared pointer keeps the former user alive after the log-out. If his tick still ran,
    // the minute below would outlast his one-second effect and send checkEffect.
    const QXUserPtr former = me().shared_from_this();
    window();
    app().showNoMoney();
    app().logOut();
    server().reply("logOut", false);
    advance(1min);

    EXPECT_TRUE(me().isGuest());
    EXPECT_FALSE(config().isGG());
    EXPECT_TRUE(config().sessionId().isNull());
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(server().count("checkEffect"), 0) << "the former user no longer ticks";

    // Fame must still be reported for the user who signs in next, and just once, so no connection
    // of the former user may be left over.
    QSignalSpy levels(&app(), &QX::levelChanged);
    signIn({{"fame", 500}});
    EXPECT_EQ(levels.size(), 1);
}

TEST_F(SessionTest, ABoughtVipLastsThirtyDays)
{
    // Result 8 is answered with the guest notice and grants nothing, while 2 grants the VIP time.
    app().onBuyVIP(8);
    EXPECT_EQ(shown(), guestNotice());
    EXPECT_FALSE(me().isVIP());

    app().onBuyVIP(2);
    // Thirty days are 2'592'000'000 ms. One millisecond before that the VIP still holds, and at
    // the exact end it is over.
    TimeUtils::setServerTime(records::serverTime + 2'591'999'999);
    EXPECT_TRUE(me().isVIP());
    advance(1ms);
    EXPECT_FALSE(me().isVIP());
}

TEST_F(SessionTest, NewsAboutOthersLeaveTheUserAlone)
{
    server().send("updateUser", Value::record({{"admin", true}}));
    EXPECT_FALSE(me().admin()) << "a record without an id is not the guest's";

    signIn();
    // Both callbacks name another user, so neither the online flag nor the money of the signed-in
    // user may change. The same calls with the user's own id, further down, do change them.
    server().send("setOnline", records::idOf("Борис"), false);
    server().send("updateUser", records::user("Борис", {{"money", 1}}));
    EXPECT_TRUE(me().online());
    EXPECT_EQ(me().money(), 100);

    server().send("updateUser", records::user("Алиса", {{"money", 1}}));
    server().send("setOnline", myId, false);
    EXPECT_FALSE(me().online());
    EXPECT_EQ(me().money(), 1);
}

TEST_F(SessionTest, GreetingsExpire)
{
    const auto &greetings = app().connector().client().hiMessages();
    server().send("addHiMessage", "Борис", "Привет", 1, "2");
    server().send("addHiMessage", "Вера", "Привет", 2, "2");
    // The third greeting starts 20 seconds after the first two. At 30 seconds the first has
    // expired, while the third is only 10 seconds old and stays.
    advance(20s);
    server().send("addHiMessage", "Глеб", "Привет", 3, "2");
    server().send("removeHiMessage", 2);
    EXPECT_THAT(greetings.keys(), testing::UnorderedElementsAre(1, 3));

    advance(10s);
    EXPECT_THAT(greetings.keys(), testing::ElementsAre(3));
}

TEST_F(SessionTest, OnlyListedCallbacksCanBeReached)
{
    EXPECT_EQ(server().send("onBWCheck", "any", 2), Value(0));
    EXPECT_EQ(server().send("close"), Value());
    // deleteLater is a slot of every QObject, so looking names up among an object's slots would
    // expose it. Names must also match in case, and the empty one is refused.
    for (const char *name : {"dispatch", "later", "deleteLater", "stop", "INIT", ""})
        EXPECT_FALSE(server().sendList(name, Value::list())) << name;
    EXPECT_TRUE(server().isConnected());
}

TEST_F(SessionTest, EveryCallbackSurvivesWhateverArgumentsItGets)
{
    // Each value stands for a kind of argument a handler may not expect: undefined, null, out of
    // integer range, not a number, or a record whose nested fields have the wrong type.
    const ValueList oddities{
        Value(),
        nullptr,
        true,
        -1,
        1e300,
        qQNaN(),
        "",
        "text",
        Value::list({nullptr, 1}),
        Value::record(),
        Value::record({{"id", 5}, {"mark", 1}, {"invites", 1}, {"currentEffect", 1}, {"tvchannels", Value::list({1})}}),
    };
    QStringList names = app().connector().client().callbackNames();
    // banClient is not exercised by this test. Sorting the others makes a failure repeatable,
    // since callbacks then run in the same order each time.
    names.removeOne(u"banClient"_s);
    names.sort();
    window();

    for (const Value &oddity : oddities) {
        for (const QString &name : std::as_const(names)) {
            SCOPED_TRACE((name + u' ' + oddity.describe()).toStdString());
            // Signing in again gives each callback a signed-in user, whatever the one before left
            // behind.
            signIn();
            server().send(name);
            // The parentheses matter: ValueList(12, oddity) makes twelve copies of the value,
            // whereas braces would make a list of two elements.
            server().sendList(name, Value::list(ValueList(12, oddity)));
            popuper().hideAll();
        }
        // Lets timers and deferred deletions that the odd values set off run before the next
        // round.
        advance(2min);
        flushEvents();
        ASSERT_TRUE(server().isConnected());
    }
}

} // namespace
