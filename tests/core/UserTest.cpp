/*
 * Covers the user model and its helpers for fame, money and prices. Records go in through signIn,
 * importFromFMS or server callbacks, and the tests then tell apart fields that are reset, fields
 * that are kept and fields that belong to the signed-in user alone. Effect and wage timers run on
 * the tests' own clock, and requests are counted at the test server. The remaining tests feed the
 * static helpers and the fame table with boundary values.
 */
#include "app_support/AppTest.h"
#include "core/user/QXFameTable.h"
#include "core/user/QXMoney.h"

#include <QSignalSpy>

namespace {

using UserTest = AppTest;

const Value frog = Value::record({{"type", "effect_1"}, {"from", records::user("Борис")}});

TEST_F(UserTest, AnImportMayLeaveOutTheSignedInUsersOwnKeys)
{
    signIn({{"nickPrice", 100}});
    // Without the own keys the money still changes to 7, but the nick price stays at 100 instead
    // of taking the 200 in the record.
    me().importFromFMS(records::user("Алиса", {{"money", 7}, {"nickPrice", 200}}), /*withOwnKeys=*/false);
    EXPECT_EQ(me().money(), 7);
    EXPECT_EQ(me().changeNickPrice(), 100);
}

TEST_F(UserTest, TheNickIsCleanedOrReplaced)
{
    const QString guest = notice("guest"_key);
    const struct {
        Value name;
        int idLength;
        QString nick;
    } cases[] = {
        {"Борис", 32, "Борис"},
        {"Борис", 31, guest},
        {"Борис", 33, guest},
        {"Бо", 32, guest},
        {nullptr, 32, guest},
        {false, 32, guest},
        {12345, 32, "12345"},
        {"a\u202Bb\n c\u00A0", 32, "ab c"},
        {"\t \t", 32, notice("whitespace"_key)},
        {"\t\t\t", 32, ""},
        {"   ", 32, "   "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(user("", {{"cameraName", c.name}, {"id", QString(c.idLength, u'x')}})->nick(), c.nick) << c.name;

    const QXUserPtr absent = QXUser::createFromFMS(Value());
    EXPECT_TRUE(absent->isGuest());
    EXPECT_EQ(absent->nick(), guest);
}

TEST_F(UserTest, ASecondImportKeepsOnlyTheOptionalFieldsThatItLacks)
{
    const QXUserPtr boris = user("Борис", {{"vipTime", 7},
                                           {"photo", "p.jpg"},
                                           {"isClone", true},
                                           {"banTime", 60},
                                           {"ip", "10.0.0.1"},
                                           {"sex", true},
                                           {"mark", Value::record()}});
    // Of the fields set above, this record has only a ban time that is no number. VIP time, photo,
    // clone flag and ban time keep their values, while money, ip, sex and mark fall back to their
    // defaults.
    boris->importFromFMS(Value::record({{"banTime", "soon"}}));

    EXPECT_EQ(boris->vipTime(), 7);
    EXPECT_EQ(boris->photo(), "p.jpg");
    EXPECT_TRUE(boris->isClone());
    EXPECT_EQ(boris->banTime(), 60);
    EXPECT_EQ(boris->money(), 0);
    EXPECT_TRUE(boris->ip().isNull());
    EXPECT_FALSE(boris->sex());
    EXPECT_FALSE(boris->mark());

    // A field that is present does overwrite: a VIP time that is no number gives 0, a null photo
    // clears it and a negative ban time is raised to 0.
    boris->importFromFMS(Value::record({{"vipTime", "never"}, {"photo", nullptr}, {"banTime", -5}}));
    EXPECT_EQ(boris->vipTime(), 0);
    EXPECT_TRUE(boris->photo().isNull());
    EXPECT_EQ(boris->banTime(), 0);
}

TEST_F(UserTest, ACloneSharesTheMarkAndLeavesOutThePrivateFields)
{
    const Value mark = Value::record({{"text", "шумит"}, {"user", records::user("Вера")}});
    signInAsVip({{"mark", mark}, {"fame", 150}, {"myrecs", 9}, {"ip", "10.0.0.1"}});
    const QXUserPtr copy = me().clone();

    EXPECT_EQ(copy->id(), myId);
    // Fame 150 lies in the second level, and icons are numbered from 0, hence fame_1.
    EXPECT_EQ(copy->icon(), "fame_1");
    EXPECT_TRUE(copy->isVIP());
    // Compares pointers: the clone refers to the same mark object instead of a copy.
    EXPECT_EQ(copy->mark(), me().mark());
    EXPECT_EQ(copy->mark()->user()->nick(), "Вера");
    EXPECT_EQ(copy->myrecs(), 0);
    EXPECT_TRUE(copy->ip().isNull());
}

TEST_F(UserTest, PricesAndTitles)
{
    // The price is one and a half times the seconds, rounded up: 3 gives 4.5 and so 5. INT_MAX
    // must stop at INT_MAX and not overflow.
    for (const auto &[seconds, price] : {std::pair{0, 0}, {1, 2}, {3, 5}, {10, 15}, {INT_MAX, INT_MAX}})
        EXPECT_EQ(QXUser::getUnbanPrice(seconds), price);

    // The owner's title depends on the two ids being equal, not on the star number. Numbers
    // outside the range still get a title, the lowest or the highest.
    EXPECT_EQ(QXUser::getStarTitle(0, myId, myId), notice("owner"_key));
    EXPECT_EQ(QXUser::getStarTitle(-1), notice("trainee"_key));
    EXPECT_EQ(QXUser::getStarTitle(2), notice("professional"_key));
    EXPECT_EQ(QXUser::getStarTitle(9), notice("legend"_key));
}

TEST_F(UserTest, OnlyARecordWithInvitationsTouchesThePrivateState)
{
    signIn({{"nickPrice", 50},
            {"mailCount", 3},
            {"isLock", true},
            {"banUser", records::user("Борис")},
            {"currentEffect", frog},
            {"effectTime", 59'999}});
    // The effect time is cut to whole seconds and gets three more: 59'999 ms give 59 + 3 = 62.
    EXPECT_EQ(me().effectTime(), 62);

    // This record has no invitations, so the mail count, lock, ban and effect stay. The nick price
    // is not part of that state and drops to 0.
    server().send("updateUser", records::user("Алиса"));
    EXPECT_EQ(me().changeNickPrice(), 0);
    EXPECT_EQ(me().mailCount(), 3);
    EXPECT_TRUE(me().lock() && me().banUser() && me().currentEffect());

    // The invitations in this record make it authoritative: whatever it leaves out is cleared. An
    // effect time without an effect is ignored, so 9000 gives 0.
    server().send("updateUser", records::ownUser("Алиса", {{"effectTime", 9000}}));
    EXPECT_FALSE(me().lock() || me().banUser() || me().currentEffect());
    EXPECT_EQ(me().effectTime(), 0);
}

TEST_F(UserTest, TheTickCountsDownAndAsksOnceAboutTheEffect)
{
    // Ten seconds plus the extra three make 13, so nothing may be asked after 12 seconds and one
    // request must go out after the next.
    signIn({{"currentEffect", frog}, {"effectTime", 10'000}, {"wagesTime", 20}, {"wagesLegionTime", -4}});
    advance(12s);
    EXPECT_EQ(server().count("checkEffect"), 0);
    EXPECT_EQ(me().wagesTime(), 8);

    advance(1s);
    EXPECT_EQ(server().count("checkEffect"), 1);
    // A minute more must not repeat the request, although the effect is still set.
    advance(1min);
    EXPECT_EQ(server().count("checkEffect"), 1);
    EXPECT_TRUE(me().currentEffect()) << "only the server ends it";
    EXPECT_EQ(me().wagesTime(), 0);
    // The wages countdown ends at 0, and a value that starts below zero is left as it is.
    EXPECT_EQ(me().wagesLegionTime(), -4);

    signIn({{"currentEffect", frog}});
    EXPECT_EQ(me().effectTime(), 0);
}

TEST_F(UserTest, OnlyFameThatCrossesAThresholdChangesTheLevel)
{
    QSignalSpy levels(&app(), &QX::levelChanged);
    // The arguments are money and fame. Going to 99 stays within the first level, and 100 is the
    // first fame of the second.
    server().send("updateMoneyAndFame", 7, 99);
    EXPECT_EQ(levels.size(), 0);
    server().send("updateMoneyAndFame", 8, 100);
    EXPECT_EQ(levels.size(), 1);
    EXPECT_EQ(me().money(), 8);
}

TEST_F(UserTest, OffersPileUpInTheirOrder)
{
    server().send("updateOffers",
                  Value::list({Value::record({{"Name", "first"}, {"VCPayout", "150"}, {"Type", "0"}})}));
    // The second update is added after the first and does not replace it. Field names are
    // case-sensitive, so "name" is not read, and a missing payout becomes NaN rather than 0.
    server().send("updateOffers", Value::list({Value::record({{"name", "small letters"}})}));

    ASSERT_EQ(me().offersCount(), 2);
    EXPECT_EQ(me().offers()[0].vcPayout, 150);
    EXPECT_TRUE(me().offers()[0].type);
    EXPECT_TRUE(me().offers()[1].name.isNull());
    EXPECT_TRUE(std::isnan(me().offers()[1].vcPayout));
}

TEST_F(UserTest, FameLevelsEndAtTheirThresholds)
{
    QXFameTable table;
    // A table without thresholds puts everyone on level 13, the top one.
    EXPECT_EQ(table.getLevel(0), 13);
    EXPECT_EQ(table.getRate(-1), 0);

    // Thresholds are converted to integers, so these become 100, 300 and 600.
    table.importFromFMS(Value::list({100, 300.9, "600"}));
    const struct {
        int fame;
        int level;
        int next;
        double rate;
    } cases[] = {{-50, 1, 100, -0.5}, {99, 1, 100, 0.99}, {100, 2, 300, 0}, {299, 2, 300, 0.995}, {600, 13, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fame);
        EXPECT_EQ(table.getLevel(c.fame), c.level);
        EXPECT_EQ(table.getIconByFame(c.fame), u"fame_%1"_s.arg(c.level - 1));
        EXPECT_EQ(table.getNextFame(c.fame), c.next);
        EXPECT_DOUBLE_EQ(table.getRate(c.fame), c.rate);
    }

    // A shorter list replaces only the thresholds it covers: the first becomes 50 and the second
    // stays 300.
    table.importFromFMS(Value::list({50}));
    EXPECT_EQ(table.getNextFame(50), 300);
}

TEST_F(UserTest, AmountsAreRussianInBothEditionsAndEnglishElsewhere)
{
    const auto amounts = [](int n) {
        return QStringList{QXMoney::getMoneyStrFull(n), QXMoney::getMoneyStrFull2(n), QXMoney::getRubleMoneyStrFull(n)};
    };
    platform.bundles().setLocaleChain({u"uk_UA"_s});
    // Russian forms depend on the last digits: 21 takes the singular but 11 the plural. The first
    // two functions differ in case, accusative and nominative.
    EXPECT_EQ(amounts(21), QStringList({"21 монету", "21 монета", "21 рубль"}));
    EXPECT_EQ(amounts(11), QStringList({"11 монет", "11 монет", "11 рублей"}));

    platform.bundles().setLocaleChain({u"en_US"_s});
    EXPECT_EQ(amounts(1), QStringList({"1 coin", "1 coin", "1 RUB"}));
    // English uses the singular for 1 alone, so 21 must not follow the Russian rule.
    EXPECT_EQ(amounts(21), QStringList({"21 coins", "21 coins", "21 RUB"}));
}

} // namespace
