/*
 * Checks the exact answers that the service gives to moderation calls made over a real connection,
 * and what those calls leave behind in the accounts. One test walks a table of refused requests
 * and compares the caller's coins before and after; the other follows a vote to its limit and past
 * an hour on the manual clock. The accounts are read directly in the service, in the same process
 * as the peers.
 */
#include "service_support/LocalService.h"
#include "support/TestPlatform.h"
#include "support/Testing.h"

using namespace std::chrono_literals;

namespace {

class ModerationAnswersTest : public testing::Test
{
protected:
    QString id(const QString &name) { return service.account(name).id; }

    TestPlatform platform;
    LocalService service{platform.clock()};
};

TEST_F(ModerationAnswersTest, ARefusedRequestCostsNothing)
{
    for (const char *name : {"admin", "member", "newcomer"})
        service.join(name);
    // The rows run in order against one service, so anything that a row changed would still be
    // there for the rows after it.
    const struct {
        QString caller;
        QString name;
        ValueList arguments;
        Value reply;
    } cases[] = {
        {"vip", "ban", {id("bully"), 1}, 2},
        {"newcomer", "ban", {id("olga"), 1}, 3},
        {"vip", "ban", {id("olga"), 5}, 4},
        {"vip", "ban", {id("vip"), 1}, 5},
        {"vip", "ban", {id("admin"), 1}, 6},
        {"bully", "ban", {id("olga"), 4}, 7},
        {"vip", "ban", {id("lena"), 1}, 12},
        {"vip", "unban", {id("olga")}, 1},
        {"bully", "unban", {id("bully")}, 3},
        {"bully", "outBan", {}, false},
        {"sheriff", "hardban", {id("olga")}, false},
        {"vip", "useEffect", {"effect_1", id("denis")}, 3},
        {"vip", "useEffect", {"effect_1", id("admin")}, 4},
        {"bully", "useEffect", {"effect_1", id("olga")}, 7},
        {"denis", "useEffect", {"effect_6", id("olga")}, 10},
        {"vip", "clearEffect", {}, 1},
        {"vip", "penalty", {id("admin"), "1", 1}, 1},
        {"vip", "penalty", {id("olga"), "1", 6}, 2},
        {"igor", "appendRec", {true, id("olga")}, 3},
        {"vip", "appendRec", {true, id("vip")}, 5},
        {"bully", "appendRec", {false, id("olga")}, 9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.caller + u' ' + c.name).toStdString());
        // Read before the caller joins, so neither the join nor the refused call may change the
        // coins.
        const int coins = service.account(c.caller).coins;
        // A row with fewer than three arguments is padded: value() gives a default Value past the
        // end of the list.
        EXPECT_EQ(service.join(c.caller).call(c.name, c.arguments.value(0), c.arguments.value(1), c.arguments.value(2)),
                  c.reply);
        EXPECT_EQ(service.account(c.caller).coins, coins);
    }
}

TEST_F(ModerationAnswersTest, AVoteStopsAtTheLimitAndComesBackAfterAnHour)
{
    // A reference into the service, so the checks below see what the votes do to it.
    service::Account &igor = service.account("igor");
    igor.reputation = 245;
    Peer &sheriff = service.join("sheriff");
    EXPECT_EQ(sheriff.call("appendRec", true, igor.id), 107);
    EXPECT_EQ(igor.reputation, 250);
    EXPECT_EQ(sheriff.call("appendRec", false, igor.id), 2);

    // The hour passes with the sheriff away. The reference `sheriff` is dead from here on, which
    // is why the last vote comes from a new join.
    service.drop(sheriff);
    platform.clock().advance(1h);
    EXPECT_EQ(service.account("sheriff").recommendations, 8);
    EXPECT_EQ(service.join("sheriff").call("appendRec", true, igor.id), 6);
}

} // namespace
